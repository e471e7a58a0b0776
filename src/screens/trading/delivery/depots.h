#pragma once

// The depots and areas of the resource tables. A table that is missing reads as empty.

#include "screens/framework/dialogs/node_items.h"

struct Depot {
    QString id;
    QString name;

    bool operator==(const Depot&) const = default;
};

enum class AreaFilter { All, WithFullName };

TNodeItems LoadAreas(AreaFilter filter);

/// The depots that take the ware's kind, each as a leaf of the narrowest of its areas that is known.
TNodeItems LoadDepotLeaves(const TNodeItems& areas, const QString& wareId);

bool DepotTakesWare(const QString& depotId, const QString& wareId);

/// Where an application for the ware may be made.
std::vector<Depot> DepotsOfWare(const QString& wareId);

/// Where such an application may be moved to.
std::vector<Depot> DepotsOfWareKind(const QString& wareId);

/// From the map page's answer, "ID=...@DEPOTNAME=...", whose name is URL-encoded twice.
Depot ParseDepotAnswer(const QString& answer);
