#pragma once
// Refuses, as it is typed or pasted, text that code page 932 cannot hold or that would take
// more than a given number of code page 932 bytes.

#include <QValidator>

namespace kasuberu {

class Cp932Validator : public QValidator
{
    Q_OBJECT
public:
    // maxBytes <= 0 means no byte limit.
    explicit Cp932Validator(int maxBytes, QObject* parent = nullptr);

    void SetMaxBytes(int maxBytes) { m_maxBytes = maxBytes; }
    int MaxBytes() const { return m_maxBytes; }

    State validate(QString& input, int& pos) const override;

private:
    int m_maxBytes;
};

} // namespace kasuberu
