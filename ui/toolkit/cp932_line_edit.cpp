#include "ui/toolkit/cp932_line_edit.h"

#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/cp932_validator.h"

namespace kasuberu {

Cp932LineEdit::Cp932LineEdit(int maxBytes, QWidget* parent)
    : QLineEdit(parent), m_validator(new Cp932Validator(maxBytes, this))
{
    setValidator(m_validator);
    connect(this, &QLineEdit::textChanged, m_validator, &Cp932Validator::SetPreviousText);
}

void Cp932LineEdit::SetMaxBytes(int maxBytes)
{
    m_validator->SetMaxBytes(maxBytes);
}

void Cp932LineEdit::SetBytes(std::string_view bytes)
{
    m_setBytes.assign(bytes);
    m_setText = FromCp932(bytes);
    // Before setText validates it: a box whose text was refused would let every later edit
    // through unchecked.
    m_validator->SetPreviousText(m_setText);
    setText(m_setText);
}

std::string Cp932LineEdit::Bytes() const
{
    const QString current = text();
    if (current == m_setText) {
        return m_setBytes;
    }
    return ToCp932(current).value_or(std::string());
}

} // namespace kasuberu
