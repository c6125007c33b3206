#include "ui/toolkit/cp932_line_edit.h"

#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/cp932_validator.h"

namespace kasuberu {

Cp932LineEdit::Cp932LineEdit(int maxBytes, QWidget* parent)
    : QLineEdit(parent), m_validator(new Cp932Validator(maxBytes, this))
{
    setValidator(m_validator);
    connect(this, &QLineEdit::textChanged, m_validator, &Cp932Validator::setPreviousText);
}

void Cp932LineEdit::setMaxBytes(int maxBytes)
{
    m_validator->setMaxBytes(maxBytes);
}

void Cp932LineEdit::setBytes(std::string_view bytes)
{
    m_setBytes.assign(bytes);
    m_setText = FromCp932(bytes);
    // Before setText validates it: a box whose text was refused would let every later edit
    // through unchecked.
    m_validator->setPreviousText(m_setText);
    setText(m_setText);
}

std::string Cp932LineEdit::bytes() const
{
    const QString current = text();
    if (current == m_setText) {
        return m_setBytes;
    }
    return ToCp932(current).value_or(std::string());
}

} // namespace kasuberu
