#include "main/modEncryption.h"

#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

namespace {

// The delivered key and initial value (0xA5) unless a test changes the settings.
class Cipher : public ::testing::Test
{
protected:
    settings::ScopedTestStore m_settings;
    const QString m_key = CipherKey();
};

struct CipherCase
{
    const char16_t *plain;
    const char *enciphered;
    const char *note;
};

// Worked by hand with the key "NORVANECIPHER" (N 78, O 79, R 82, ...) and the initial value 0xA5 (165).
const CipherCase kCases[] = {
    {u"", "A5", "only the initial value"},
    // A: (65+165) mod 255 = 230, xor N = 168; B: (66+168) = 234, xor O = 165; C: (67+165) = 232, xor R = 186.
    {u"ABC", "A5A8A5BA", "each character chains on the cipher byte before it"},
    // z: (122+165) mod 255 = 32 (the modulus is 255), xor N = 110.
    {u"z", "A56E", "the sum wraps at 255"},
    // a: 7 xor N = 73; a: 170 xor O = 229; l: (108+229) mod 255 = 82, xor R = 0.
    {u"aal", "A549E5 0", "a byte below 16 is a blank and one digit"},
    // r: (114+229) mod 255 = 88, xor R = 10.
    {u"aar", "A549E5 A", "ten is a blank and A, not 0A"},
    // The fourteenth character takes the first key letter again: X: (88+136) = 224, xor N = 174.
    {u"NORVANECIPHERX", "A5BD42C64BCD52D255D778888888AE", "the key is used cyclically"},
    {u"abc", "A549E41A", "letters of another case encipher differently"},
};

} // namespace

TEST_F(Cipher, EnciphersToTheWorkedTexts)
{
    EXPECT_EQ(m_key, QStringLiteral("NORVANECIPHER"));
    for (const auto &c : kCases) {
        const QString plain = QString::fromUtf16(c.plain);
        EXPECT_EQ(EncryptDecrypt(QStringLiteral("E"), m_key, plain), QLatin1String(c.enciphered)) << c.note;
        EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), m_key, QLatin1String(c.enciphered)), plain) << c.note;
    }
}

TEST_F(Cipher, DeciphersWhatItEnciphersForEveryCharacterCode)
{
    QString all;
    for (int code = 1; code <= 255; ++code) {
        if (code < 0x80 || code > 0x9F) // 0x80 to 0x9F are the code page's own characters, below
            all += QChar(char16_t(code));
    }
    all += QString::fromUtf16(u"\u20AC\u2122\u0178"); // the euro sign (0x80), trade mark (0x99), Y umlaut (0x9F)
    const QString enciphered = EncryptDecrypt(QStringLiteral("E"), m_key, all);
    EXPECT_EQ(enciphered.size(), 2 + 2 * all.size());
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), m_key, enciphered), all);
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("E"), m_key, all), enciphered) << "no state between calls";
}

TEST_F(Cipher, CountsCharactersByTheirWindowsCodePageByte)
{
    // The euro sign is byte 0x80: (128+165) mod 255 = 38, xor N = 104.
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("E"), m_key, QString(QChar(0x20AC))), QStringLiteral("A568"));
    // Omega is not in the code page and counts as "?" (63): (63+165) = 228, xor N = 170.
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("E"), m_key, QString(QChar(0x03A9))), QStringLiteral("A5AA"));
}

TEST_F(Cipher, CharacterZeroDeciphersAs255)
{
    // (0+165) mod 255 = 165, xor N = 235; deciphering gives 165 + 255 - 165.
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("E"), m_key, QString(QChar(0))), QStringLiteral("A5EB"));
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), m_key, QStringLiteral("A5EB")), QString(QChar(0xFF)));
}

TEST_F(Cipher, ReadsLowerCaseDigitsAndSurvivesDamagedTexts)
{
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), m_key, QStringLiteral("a5a8a5ba")), QStringLiteral("ABC"));
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), m_key, QString()), QString());
    // Not hexadecimal, an odd length: some text comes back, nothing fails.
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), m_key, QStringLiteral("ZZ!?x")).size(), 2);
}

TEST_F(Cipher, AnyOtherModeGivesAnEmptyText)
{
    for (const char *mode : {"e", "d", "", "EE", " E"})
        EXPECT_EQ(EncryptDecrypt(QLatin1String(mode), m_key, QStringLiteral("secret")), QString()) << mode;
}

TEST_F(Cipher, KeyAndInitialValueComeFromTheSettings)
{
    settings::SaveSetting(QStringLiteral("Norvane"), QStringLiteral("Cipher"), QStringLiteral("Key"),
                          QStringLiteral("ABCDEFGHIJKLM"));
    settings::SaveSetting(QStringLiteral("Norvane"), QStringLiteral("Cipher"), QStringLiteral("InitialValue"),
                          QStringLiteral("16"));
    EXPECT_EQ(CipherKey(), QStringLiteral("ABCDEFGHIJKLM"));
    // A: (65+16) = 81, xor A (65) = 16.
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("E"), CipherKey(), QStringLiteral("A")), QStringLiteral("1010"));

    // An initial value that would not give two digits is not taken.
    settings::SaveSetting(QStringLiteral("Norvane"), QStringLiteral("Cipher"), QStringLiteral("InitialValue"),
                          QStringLiteral("15"));
    EXPECT_EQ(CipherInitialValue(), 0xA5);
}
