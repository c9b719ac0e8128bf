#pragma once

namespace melorune {

/// Where a share goes, in the Java side's numbers. `Other` is the system's share sheet.
enum class SharePlatform { None = 0, Invite = 1, Facebook = 2, Messenger = 3, Twitter = 4, Other = 5 };

/// The Java side's outcome of a share. Every number but that of `Shared` is a failure.
enum class ShareResult { Failed = 0, Shared = 1 };

/// What is being shared: an invitation from one of three places, or the picture of a result.
enum class ShareType { None = 0, Energy = 1, Settings = 2, Home = 3, Result = 4 };

/// How the song result page shares; the Java side chooses.
enum class ResultShareType { SystemSheet = 0, PicturePage = 1 };

} // namespace melorune
