#pragma once

namespace exchange {

class Venue;

/// Lets each line of business define its tables, seed them, and add its handlers and resource tables to the venue.
void OpenDepartments(Venue& venue);

} // namespace exchange
