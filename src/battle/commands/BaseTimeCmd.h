#pragma once

#include <string>

namespace melorune {

class DumpWriter;

/// Something that happens at a moment of game time.
class BaseTimeCmd {
public:
    explicit BaseTimeCmd(float time) : m_time(time) {}
    BaseTimeCmd(const BaseTimeCmd&) = delete;
    BaseTimeCmd& operator=(const BaseTimeCmd&) = delete;
    virtual ~BaseTimeCmd() = default;

    virtual void execute() = 0;

    float time() const { return m_time; }

    /// A dropped command still leaves the queue at its time, but is not executed.
    bool isDropped() const { return m_dropped; }
    void drop() { m_dropped = true; }

    /// For debugging.
    std::string toJson() const;
    virtual void toJsonValue(DumpWriter& writer) const;

protected:
    virtual const char* className() const { return "BaseTimeCmd"; }

private:
    float m_time;
    bool m_dropped = false;
};

} // namespace melorune
