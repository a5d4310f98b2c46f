#pragma once

// The grids' word for a cell read or written outside them ("GridModel::TextMatrix: cell (1, 7) is outside a grid of
// 2 rows and 4 columns"), gathered while an OutsideGridReads lives; every other message goes on as before.
//
//     OutsideGridReads outside;
//     ... the road ...
//     EXPECT_EQ(outside.Messages(), QStringList());

#include <QStringList>
#include <QtGlobal>

class OutsideGridReads
{
public:
    OutsideGridReads()
        : m_previous(qInstallMessageHandler(&Gather))
    {
        Current() = this;
    }
    ~OutsideGridReads()
    {
        qInstallMessageHandler(m_previous);
        Current() = nullptr;
    }
    OutsideGridReads(const OutsideGridReads &) = delete;
    OutsideGridReads &operator=(const OutsideGridReads &) = delete;

    const QStringList &Messages() const { return m_messages; }

private:
    static OutsideGridReads *&Current()
    {
        static OutsideGridReads *current = nullptr;
        return current;
    }

    static void Gather(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        OutsideGridReads *gathering = Current();
        if (gathering && message.contains(QLatin1String("outside a grid")))
            gathering->m_messages << message;
        if (gathering && gathering->m_previous)
            gathering->m_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};
