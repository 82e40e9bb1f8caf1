#include "KeptValueValidator.h"

KeptValueValidator::KeptValueValidator(int bottom, int top, std::function<int()> kept, QObject *parent)
    : QIntValidator(bottom, top, parent)
    , m_kept(std::move(kept))
{
}

QValidator::State KeptValueValidator::validate(QString &input, int &pos) const
{
    const State state = QIntValidator::validate(input, pos);
    if (state != Intermediate || input.isEmpty())
        return state;
    // The toolkit lets a lone sign and a number above the top with no more digits than the
    // top through as unfinished; neither becomes a value by typing on.
    bool number = false;
    const int value = input.toInt(&number);
    return number && value <= top() ? Intermediate : Invalid;
}

void KeptValueValidator::fixup(QString &input) const
{
    input = QString::number(m_kept());
}
