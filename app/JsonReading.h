#pragma once
// Small cJSON helpers of the key tables' readers (layout descriptions, on-screen keyboard).

#include <cjson/cJSON.h>

namespace JsonReading {

struct Deleter
{
    void operator()(cJSON *item) const { cJSON_Delete(item); }
};

// The member as an int; false when it is missing or not a number.
inline bool readInt(const cJSON *object, const char *name, int *out)
{
    const cJSON *item = cJSON_GetObjectItem(object, name);
    if (!cJSON_IsNumber(item))
        return false;
    *out = item->valueint;
    return true;
}

} // namespace JsonReading
