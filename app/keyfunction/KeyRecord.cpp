#include "app/keyfunction/KeyRecord.h"

#include <climits>
#include <cstring>

namespace KeyRecord {

int toNumber(const QByteArray &text)
{
    const char *p = text.constData();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

void numberPair(const QByteArray &text, int *first, int *second)
{
    const int comma = text.indexOf(',');
    *first = toNumber(comma < 0 ? text : text.left(comma));
    *second = comma < 0 ? 0 : toNumber(text.mid(comma + 1));
}

void preset(KeyOperateInfo *info)
{
    std::memset(info, 0, sizeof(*info));
    for (char *field : {info->present, info->type, info->value1, info->value2, info->data})
        std::strcpy(field, "-1");
}

} // namespace KeyRecord
