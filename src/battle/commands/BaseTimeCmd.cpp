/*
 * Dumps a command under the key "CMD"; an override of `toJsonValue` calls this one first and then
 * adds its own fields.
 */
#include "battle/commands/BaseTimeCmd.h"

#include "battle/DumpWriter.h"

namespace melorune {

std::string BaseTimeCmd::toJson() const {
    return DumpWriter::dump("CMD", *this);
}

void BaseTimeCmd::toJsonValue(DumpWriter& writer) const {
    writer.identity(className(), this);
    writer.field("exeTime", m_time);
    writer.field("drop", m_dropped);
}

} // namespace melorune
