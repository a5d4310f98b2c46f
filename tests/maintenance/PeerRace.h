#pragma once

#include "main/modLockedReads.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// Two workstations posting on the same receipt, advise, request or voucher at once: a second program process
// starts its posting on the hospital while this one runs its own. Each side reports "done" or
// "refused <message>" (the peer programs write the same on their output).
struct PeerRace
{
    QString Here;
    QString There;

    // One of the two wrote and the other was refused with its message: either order is right.
    bool OneDoneOneRefused(const QString &hereRefusal, const QString &thereRefusal) const
    {
        return (Here == QLatin1String("done") && There == QStringLiteral("refused ") + thereRefusal) ||
               (There == QLatin1String("done") && Here == QStringLiteral("refused ") + hereRefusal);
    }
    bool OneDoneOneRefused(const QString &refusal) const { return OneDoneOneRefused(refusal, refusal); }
};

// Starts the peer program with its arguments, runs `here` (its refusal's message, empty when it wrote; a
// PostingRefused thrown counts as a refusal), and waits for the peer.
inline PeerRace RaceWithPeer(const QString &program, const QStringList &arguments, const std::function<QString()> &here)
{
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(program, arguments);
    if (!peer.waitForStarted(10000))
        return {QStringLiteral("the peer did not start"), QString()};
    PeerRace race;
    try {
        const QString refusal = here();
        race.Here = refusal.isEmpty() ? QStringLiteral("done") : QStringLiteral("refused ") + refusal;
    } catch (const PostingRefused &refused) {
        race.Here = QStringLiteral("refused ") + refused.Message;
    }
    peer.waitForFinished(60000);
    race.There = QString::fromLocal8Bit(peer.readAllStandardOutput()).trimmed();
    return race;
}
