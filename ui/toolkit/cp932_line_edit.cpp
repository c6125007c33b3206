#include "ui/toolkit/cp932_line_edit.h"

#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/cp932_validator.h"

#include <QToolTip>

namespace kasuberu {

Cp932LineEdit::Cp932LineEdit(int maxBytes, QWidget* parent)
    : QLineEdit(parent), m_validator(new Cp932Validator(maxBytes, this))
{
    setValidator(m_validator);
    connect(this, &QLineEdit::textChanged, m_validator, &Cp932Validator::setPreviousText);
    connect(this, &QLineEdit::inputRejected, this, &Cp932LineEdit::explainRefusal);
}

// A character that vanished as it was typed or pasted would leave the user guessing; the
// import names such a character in the same words.
void Cp932LineEdit::explainRefusal()
{
    const QString& character = m_validator->refusedCharacter();
    if (character.isEmpty()) {
        return;
    }
    const char32_t code = character.toUcs4().front();
    QToolTip::showText(mapToGlobal(QPoint(0, height())),
                       QStringLiteral(u"Shift-JISで表せない文字があります：「%1」(U+%2)")
                           .arg(character, QString::number(code, 16).toUpper().rightJustified(
                                               4, QLatin1Char('0'))),
                       this);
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
