#pragma once

namespace melorune {

/// The data tables.
enum class eDataBase { Level = 1, Language, Animation, Task, Lv, Life, Exp, MusicJson, Gold };

} // namespace melorune
