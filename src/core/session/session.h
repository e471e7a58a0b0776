#pragma once

// What the module holds between the main window's set-up and its destruction.

#include "core/requests/auto_back_order.h"
#include "core/session/local_list.h"
#include "core/session/resource_tables.h"

/// Binds the host's services, reads the login and runs `LoadSessionData`: at set-up, and again at every login.
void StartSession();

/// Loads the resource tables, the ware lists, the exchange's settings and today's local lists.
void LoadSessionData();

void FreeSessionData();

/// Also frees the settings root and the hub. The next use creates them again.
void FreeModuleData();

// Each is empty before the first `StartSession`, and stays the same object across logins.
TDataResourceManager& GetResources();
TAutoBackOrder& GetAutoBackOrder();
TMemPrepData& GetPrepData();
TMemGHSendData& GetGHSendData();

/// A table of `GetResources`, or none.
TMemDataSetEx* FindDataSet(const QString& name);
