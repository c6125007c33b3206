#include "report/cp932_literal.h"

#include "report/cp932_codec.h"

#include <forward_list>
#include <mutex>
#include <string>

namespace kasuberu {

const char* Cp932Literal(std::string_view utf8)
{
    // A list never moves its elements, so the pointers handed out stay valid.
    static std::mutex mutex;
    static std::forward_list<std::string> kept;
    std::string bytes;
    if (!Utf8ToCp932(utf8, bytes)) {
        bytes.assign(utf8);
    }
    const std::lock_guard<std::mutex> lock(mutex);
    return kept.emplace_front(std::move(bytes)).c_str();
}

} // namespace kasuberu
