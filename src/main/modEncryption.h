#pragma once

#include <QString>

// The system's own reversible text cipher. Typed passwords and access codes are enciphered with mode "E" under
// the cipher key and compared, as text, with the enciphered values the database holds.
//
// Mode "E": the two upper-case hexadecimal digits of the initial value, then one two-character field per
// character of the text (upper-case hexadecimal, a blank before a single digit). Mode "D" is its inverse.
// Any other mode (compared exactly: "e" is another mode) gives an empty text. No state is kept between calls.
//
// Characters count by their code in the Windows-1252 code page; a character outside it counts as "?".
// A text that is not made of two-character hexadecimal fields deciphers without failing, to some text.
QString EncryptDecrypt(const QString &mode, const QString &key, const QString &text);

// The installation's cipher key (13 upper-case letters) and initial value (16 to 255), from the workstation
// settings; they must equal those with which the stored passwords and access codes were enciphered.
QString CipherKey();
int CipherInitialValue();

// The start-up's check of the cipher settings: a message that names a value with which no password can be
// checked (an empty key), or an empty text when the settings will do.
QString CipherSettingsProblem();
