#include "sdk/ZeblinSdkText.h"

#include "StoreText.h"
#include "StoreXml.h"

namespace ZeblinSdkText {

void copyUtf8(char *field, std::size_t size, const QString &text)
{
    zeblin::store::copyUtf8(field, size, text);
}

void copyLatin1(char *field, std::size_t size, const QString &text)
{
    zeblin::store::copyLatin1(field, size, text);
}

bool isKnownKeyCode(int code)
{
    return zeblin::store::isKnownKeyCode(code);
}

} // namespace ZeblinSdkText
