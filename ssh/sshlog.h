// Kinds of connection-log lines the SSH engine writes; the values are the
// connection log's own.
#pragma once

namespace SshLog {
enum Kind { Info = 0, Step = 1, Ok = 4, Warning = 5, Error = 6 };
} // namespace SshLog
