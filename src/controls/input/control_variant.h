#pragma once

/// The calendar, the date edit and the combo box behave a little differently in the bank-transfer windows.
enum class ControlVariant { Standard, Bank };
