#pragma once
// The validator of a whole-number field from 0 up that stands for a stored value (a play
// count, a colour component): a keystroke that would make the text no number or a number
// above the top (a sign, a letter, "300" for 255) is refused, so the field keeps what it
// had; a text left unfinished (empty, or a number below the bottom) shows the kept value
// again when the field is left.

#include <QIntValidator>

#include <functional>

class KeptValueValidator : public QIntValidator
{
public:
    // kept(): the value the field stands for, shown again by fixup().
    KeptValueValidator(int bottom, int top, std::function<int()> kept, QObject *parent);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    std::function<int()> m_kept;
};
