#pragma once
// Refuses, as it is typed or pasted, text that code page 932 cannot hold or that would take
// more than a given number of code page 932 bytes. The text the box holds before an edit is
// always acceptable, so a text put in by the program that breaks these rules neither lets the
// next edit through unchecked nor blocks deleting: a text over the limit may shrink, not grow.

#include <QValidator>

namespace kasuberu {

class Cp932Validator : public QValidator
{
    Q_OBJECT
public:
    // maxBytes <= 0 means no byte limit.
    explicit Cp932Validator(int maxBytes, QObject* parent = nullptr);

    void setMaxBytes(int maxBytes) { m_maxBytes = maxBytes; }
    // The text before the next edit.
    void setPreviousText(const QString& text);
    // The first character that code page 932 cannot hold in the text the last validate refused
    // for it; empty when it refused none for that.
    const QString& refusedCharacter() const { return m_refusedCharacter; }

    State validate(QString& input, int& pos) const override;

private:
    int m_maxBytes;
    // Kept by validate, which Qt calls as const, for the box to say why the text was refused.
    mutable QString m_refusedCharacter;
    QString m_previousText;
    qsizetype m_previousBytes = 0;
};

} // namespace kasuberu
