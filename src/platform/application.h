#pragma once

/// What a host program must do before it creates its QApplication.
void PrepareApplication();

/// Deletes the objects that `deleteLater` has marked, also outside an event loop.
void RunDeferredDeletions();
