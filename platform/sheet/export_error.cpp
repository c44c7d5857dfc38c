/*
 * Composes the message in the base initializer, before path and reason are moved into members.
 */
#include "platform/sheet/export_error.hpp"

namespace sheet {

ExportError::ExportError(std::string path, std::string reason)
    : std::runtime_error("Cannot write the spreadsheet '" + path + "': " + reason),
      m_path(std::move(path)),
      m_reason(std::move(reason))
{
}

}
