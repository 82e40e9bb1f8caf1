#include "ui/mainwidget/devicePage/keyFunction/pages/KeyCombination.h"

#include "app/names/KeyFunctionNames.h"

namespace {

const char *const kTokens[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};

} // namespace

int KeyCombination::modifierBit(int keyDec)
{
    return keyDec >= 224 && keyDec <= 231 ? 1 << (keyDec - 224) : 0;
}

QString KeyCombination::modifierToken(int bit)
{
    for (int i = 0; i < 8; ++i)
        if (bit == 1 << i)
            return QLatin1String(kTokens[i]);
    return QString();
}

QString KeyCombination::textOf(int mask, int keyDec, const QMap<int, QString> &keyNames)
{
    return KeyFunctionNames::combinationText(mask, keyDec, true, keyNames);
}

void KeyCombination::parse(const QString &data, int *mask, int *keyDec)
{
    const QStringList parts = data.split(QLatin1Char(','));
    *mask = parts.value(0).trimmed().toInt();
    *keyDec = parts.size() > 1 ? parts.at(1).trimmed().toInt() : 0;
}

void KeyCombination::clear()
{
    m_tokens.clear();
    m_tokenCount = 0;
    m_mask = 0;
    m_keyDec = 0;
}

void KeyCombination::appendToken(const QString &token)
{
    if (m_tokens.contains(token))
        return;
    m_tokens.append(token);
    m_tokenCount = m_tokens.size();
    m_shown = m_tokens.join(QLatin1Char('+'));
}

KeyCombination::Step KeyCombination::addKey(int keyDec)
{
    if (!m_started) {
        clear();
        m_started = true;
    }
    const int bit = modifierBit(keyDec);
    if (bit == 0) {
        if (m_tokenCount == 0)
            return Ignored;
        m_started = false;
        const auto name = m_keyNames.constFind(keyDec);
        if (name == m_keyNames.constEnd())
            return Abandoned;
        m_keyDec = keyDec;
        appendToken(name.value());
        m_tokenCount = 0;
        m_tokens.clear();
        return Completed;
    }
    if (m_tokenCount == 2)
        return ModifierDropped;
    m_mask |= bit;
    appendToken(modifierToken(bit));
    return ModifierAdded;
}

QString KeyCombination::data() const
{
    if (m_mask == 0 || m_keyDec == 0)
        return QString();
    return QStringLiteral("%1,%2").arg(m_mask).arg(m_keyDec);
}

void KeyCombination::stored()
{
    m_mask = 0;
    m_keyDec = 0;
}
