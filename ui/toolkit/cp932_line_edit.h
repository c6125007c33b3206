#pragma once
// A one-line box whose text is code page 932 bytes: its limit counts bytes (a double-byte
// character takes two), and a character that code page 932 cannot hold is refused as it is
// typed or pasted, with a balloon at the box that says why. Bytes put in with setBytes come back
// unchanged while the user has not edited them, even bytes that are not valid code page 932.

#include <QLineEdit>

#include <string>
#include <string_view>

namespace kasuberu {

class Cp932Validator;

class Cp932LineEdit : public QLineEdit
{
    Q_OBJECT
public:
    // maxBytes <= 0 means no byte limit.
    explicit Cp932LineEdit(int maxBytes = 0, QWidget* parent = nullptr);

    void setMaxBytes(int maxBytes);

    // Shows bytes as text and remembers them for bytes().
    void setBytes(std::string_view bytes);
    // The text as code page 932 bytes: the bytes of the last setBytes while the text is as it
    // showed them, else the encoded text (empty if it cannot be encoded).
    std::string bytes() const;

private:
    void explainRefusal();

    Cp932Validator* m_validator;
    std::string m_setBytes;
    QString m_setText;
};

} // namespace kasuberu
