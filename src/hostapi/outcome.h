#pragma once

// How a request that a host carried for a library ended.

/// A host written to an earlier contract has no such value: its reason then holds the words "指令是否已执行未知" when
/// the outcome is unknown.
enum class HostOutcome : int {
    Done = 0,    ///< The server answered yes.
    Refused = 1, ///< The server answered no, or the request could not be made: it was not carried out.
    Unsent = 2,  ///< Nothing went out.
    Unknown = 3, ///< It went out and its answer was lost: the server may have carried it out.
};
