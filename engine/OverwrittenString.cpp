/*
 * Reserves a new string's storage and gives the huge-page advice before refillString fills it.
 */
#include "OverwrittenString.h"

#include <engine/HugePages.h>
#include "RefilledString.h"

std::string overwrittenString(std::size_t size, const std::function<void(char*)>& fill)
{
    std::string text;
    text.reserve(size);
    adviseHugePages(text.data(), size);
    refillString(text, size, fill);
    return text;
}
