// The group trees of the register and the chooser. A node's key ("T" and a type id, "G" and a
// group id) is its data in column 0 (Qt::UserRole); its text is the name for display.
#pragma once
#include "data/RecordSet.h"

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace zorel::klasifikacija {

constexpr int kUlogaKljuca = 0x0100;  // Qt::UserRole

QTreeWidgetItem* noviCvor(const QString& kljuc, const QString& tekst);
QString kljucCvora(const QTreeWidgetItem* c);
// The group id of a group node; 0 for a type node or none.
int grupaCvora(const QTreeWidgetItem* c);

// The register: one root per type, in the order given; under it the groups of that type
// without a parent, and under each group its subgroups, every level by ascending Grp_Id.
void napuniStabloTipova(QTreeWidget* stablo, RecordSet tipovi, RecordSet grupe);
// The chooser: the groups without a parent as roots, each group's subgroups under it, every
// level by Grp_Naziv.
void napuniStabloGrupa(QTreeWidget* stablo, RecordSet grupe);

}  // namespace zorel::klasifikacija
