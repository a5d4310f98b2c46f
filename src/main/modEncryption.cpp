#include "main/modEncryption.h"

#include "platform/settings/Settings.h"

#include <array>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves undefined map to the control
// character of the same value, as Windows itself converts them.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int AnsiCode(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(kHighControls.size()); ++i) {
        if (kHighControls[i] == u)
            return 0x80 + i;
    }
    return '?';
}

QChar AnsiChar(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighControls[code - 0x80]);
    return QChar(char16_t(code));
}

// The key is used cyclically; the position is advanced before each character and starts at 0 on every call.
class KeyStream
{
public:
    explicit KeyStream(const QString &key)
        : m_key(key)
    {}

    int Next()
    {
        m_position = m_position < m_key.size() ? m_position + 1 : 1;
        // An empty key has no letter to combine with; the text is then only chained.
        return m_key.isEmpty() ? 0 : AnsiCode(m_key.at(m_position - 1));
    }

private:
    const QString &m_key;
    qsizetype m_position = 0;
};

// A cipher byte as its two-character field: upper-case hexadecimal, right-aligned, a blank before one digit.
QString Field(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char(' '));
}

// The number of a field, blanks trimmed, hexadecimal digits of either case. A field that is not hexadecimal
// counts as 0, so that a damaged text still deciphers to something.
int FieldValue(const QString &text, qsizetype start)
{
    bool ok = false;
    const int value = text.mid(start, 2).trimmed().toInt(&ok, 16);
    return ok ? value : 0;
}

QString Encipher(const QString &key, const QString &text, int initialValue)
{
    QString result = QString::number(initialValue, 16).toUpper();
    KeyStream keys(key);
    int chain = initialValue;
    for (const QChar ch : text) {
        // The modulus is 255, not 256: deciphering relies on it.
        int v = (AnsiCode(ch) + chain) % 255;
        v ^= keys.Next();
        result += Field(v);
        chain = v;
    }
    return result;
}

QString Decipher(const QString &key, const QString &text)
{
    QString result;
    if (text.isEmpty())
        return result;
    KeyStream keys(key);
    int chain = FieldValue(text, 0);
    for (qsizetype j = 2; j < text.size(); j += 2) {
        const int c = FieldValue(text, j);
        const int t = c ^ keys.Next();
        const int code = t <= chain ? t + 255 - chain : t - chain;
        result += AnsiChar(code);
        chain = c;
    }
    return result;
}

} // namespace

QString EncryptDecrypt(const QString &mode, const QString &key, const QString &text)
{
    if (mode == QLatin1String("E"))
        return Encipher(key, text, CipherInitialValue());
    if (mode == QLatin1String("D"))
        return Decipher(key, text);
    return {};
}

namespace {

// Declared once here: the installation's cipher values, with the values the program was delivered with.
const settings::Setting<QString> kCipherKey{"Cipher", "Key", QStringLiteral("NORVANECIPHER")};
const settings::Setting<int> kCipherInitialValue{"Cipher", "InitialValue", 0xA5};

} // namespace

QString CipherKey()
{
    return settings::Read(kCipherKey);
}

int CipherInitialValue()
{
    const int value = settings::Read(kCipherInitialValue);
    // The enciphered text starts with the value's two hexadecimal digits, so only 16 to 255 will do.
    return value >= 16 && value <= 255 ? value : kCipherInitialValue.absent;
}

QString CipherSettingsProblem()
{
    // An empty key enciphers every password into another text than the stored one: every log-in would be refused
    // as a wrong password.
    if (CipherKey().isEmpty())
        return QStringLiteral("The cipher key of this workstation (setting Key of section Cipher) is empty, so no "
                              "password can be checked. Please contact IT Department.");
    return {};
}
