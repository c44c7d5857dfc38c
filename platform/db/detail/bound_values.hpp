#pragma once

// The arrays that libpq takes for a statement's parameters, built from Params and kept
// alive for the length of the call.

#include "platform/db/errors.hpp"
#include "platform/db/param.hpp"

#include <string>

#include <vector>

namespace db::detail {

struct BoundValues {
    explicit BoundValues(const Params& params)
    {
        const int count = params.count();
        bound.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            bound.push_back(params[i].bound());
            // libpq takes C strings: a NUL would end the value there and store the rest of it
            // nowhere, so such a text is refused as a whole.
            if (bound.back().text && bound.back().text->find('\0') != std::string::npos)
                throw ConversionError("Parameter '" + params[i].name() +
                                      "' holds a text with a NUL character, which the database cannot store");
        }
        for (const auto& b : bound) {
            types.push_back(b.type);
            values.push_back(b.text ? b.text->c_str() : nullptr);
        }
    }

    int count() const { return int(bound.size()); }

    std::vector<Param::Bound> bound;
    std::vector<Oid> types;
    std::vector<const char*> values;
};

}
