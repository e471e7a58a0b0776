#pragma once

#include "core/text/field_list.h"
#include "screens/trading/delivery/form_inputs.h"
#include "screens/trading/delivery/specification.h"

/// Numbered as PICKTYPE is.
enum class PickWay { InPerson, ByMail };

/// What the trader has entered.
struct PickUpApplication {
    QString wareId;
    QString depotId;
    Specification specification;
    PickWay way = PickWay::InPerson;
    FieldList contact; ///< The picker's or the receiver's card; empty without one.
    QString password;
    QString repeatedPassword;
    QString memo;
    bool borrows = false;
};

/// What an application is checked against.
struct PickUpTerms {
    bool depotTakesWare = false;
    Currency maximum;
    Currency freightRate; ///< For each unit.
    Currency availableMoney;
};

/// The one way that a ware's PICKTYPE allows, or none when it allows both. A blank one leaves it to `defaultKind`.
std::optional<PickWay> OnlyPickWay(const QString& pickType, int defaultKind);

QString FreightText(Currency quantity, Currency freightRate);

/// The first fault, naming a control of the pick-up dialog.
std::optional<InputFault> CheckPickUp(const PickUpApplication& application, const PickUpTerms& terms);

/// The body of "PL_PickApply".
FieldList PickUpRequest(const PickUpApplication& application);
