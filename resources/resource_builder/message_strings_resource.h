// The "Strings" resource: the program's 13 numbered message texts (app/message_numbers.h).
#pragma once

#include <memory>

#include "tv/objects/string_list.h"

std::unique_ptr<TStrListMaker> BuildMessageStrings();
