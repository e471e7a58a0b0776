#pragma once

class GridRow;
class TFrameQueryBase;

/// The two screens that confirm subscriptions differ in their texts, and in where they find a ware's unit.
enum class ConfirmingScreen { Subscriptions, Issue };

/// Asks, confirms the subscription of that row with the business server, and takes the row off the list.
void ConfirmSubscription(TFrameQueryBase& list, const GridRow& row, ConfirmingScreen screen);
