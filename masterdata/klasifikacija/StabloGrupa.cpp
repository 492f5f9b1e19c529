/*
 * Builds the two group trees from record sets. The rows are first copied into a vector, then
 * indexed by parent, and dodajDecu() hangs the nodes from the roots down. The index holds pointers
 * into that vector, so the vector must outlive it and must not grow once the index is made.
 */
#include "masterdata/klasifikacija/StabloGrupa.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

#include <QSet>
#include <QTreeWidget>
#include <algorithm>
#include <map>
#include <vector>

namespace zorel::klasifikacija {
namespace {

using modStandardneFunkcije::DajTekstPolja;

struct Grupa {
    int id = 0;
    // 0 marks a group without a parent; such groups are the starting points of both trees.
    int roditelj = 0;
    int trId = 0;
    QString naziv;
};

std::vector<Grupa> grupeIz(RecordSet rs) {
    std::vector<Grupa> r;
    if (!rs.IsOpen()) return r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        r.push_back({rs.value(QStringLiteral("Grp_Id")).toInt(),
                     rs.value(QStringLiteral("Roditelj")).toInt(),
                     rs.value(QStringLiteral("Tr_Id")).toInt(),
                     DajTekstPolja(rs.value(QStringLiteral("Grp_Naziv")))});
    return r;
}

using Deca = std::map<int, std::vector<const Grupa*>>;

// Each group with its subgroups below it, depth first; a group is placed once, so a loop of
// parents in the data cannot recurse for ever.
void dodajDecu(QTreeWidgetItem* cvor, const std::vector<const Grupa*>& nivo, const Deca& deca,
               QSet<int>& postavljene) {
    for (const Grupa* g : nivo) {
        if (postavljene.contains(g->id)) continue;
        postavljene.insert(g->id);
        QTreeWidgetItem* c = noviCvor(QStringLiteral("G%1").arg(g->id), g->naziv);
        cvor->addChild(c);
        const auto i = deca.find(g->id);
        if (i != deca.end()) dodajDecu(c, i->second, deca, postavljene);
    }
}

// Groups without a parent are left out, as the callers gather those themselves. Names are compared
// as stored, before the conversion for display, and by character code, not by the rules of a
// language.
Deca poRoditelju(const std::vector<Grupa>& grupe, bool poNazivu) {
    Deca d;
    for (const Grupa& g : grupe)
        if (g.roditelj != 0) d[g.roditelj].push_back(&g);
    for (auto& [k, nivo] : d)
        std::stable_sort(nivo.begin(), nivo.end(), [poNazivu](const Grupa* a, const Grupa* b) {
            return poNazivu ? a->naziv < b->naziv : a->id < b->id;
        });
    return d;
}

}  // namespace

QTreeWidgetItem* noviCvor(const QString& kljuc, const QString& tekst) {
    auto* c = new QTreeWidgetItem(QStringList{modFont::UnicodeUWin(tekst)});
    c->setData(0, kUlogaKljuca, kljuc);
    return c;
}

QString kljucCvora(const QTreeWidgetItem* c) {
    return c ? c->data(0, kUlogaKljuca).toString() : QString();
}

int grupaCvora(const QTreeWidgetItem* c) {
    // "G12" gives 12, while "T3" and the empty key of a null node give 0.
    const QString k = kljucCvora(c);
    return k.startsWith(QLatin1Char('G')) ? k.mid(1).toInt() : 0;
}

void napuniStabloTipova(QTreeWidget* stablo, RecordSet tipovi, RecordSet grupe) {
    stablo->clear();
    const std::vector<Grupa> g = grupeIz(grupe);
    const Deca deca = poRoditelju(g, false);
    // Shared by all types, so a group placed under one type is not placed again under a later one.
    QSet<int> postavljene;
    if (!tipovi.IsOpen()) return;
    for (tipovi.MoveFirst(); !tipovi.Eof(); tipovi.MoveNext()) {
        const int trId = tipovi.value(QStringLiteral("Tr_Id")).toInt();
        QTreeWidgetItem* koren = noviCvor(QStringLiteral("T%1").arg(trId),
                                          DajTekstPolja(tipovi.value(QStringLiteral("Tr_Naziv"))));
        stablo->addTopLevelItem(koren);
        std::vector<const Grupa*> prvi;
        // Tr_Id decides only where a group without a parent goes; a subgroup follows its parent.
        // Group 9 with parent 5 stands under group 5 even if its own Tr_Id differs.
        for (const Grupa& x : g)
            if (x.trId == trId && x.roditelj == 0) prvi.push_back(&x);
        std::stable_sort(prvi.begin(), prvi.end(),
                         [](const Grupa* a, const Grupa* b) { return a->id < b->id; });
        dodajDecu(koren, prvi, deca, postavljene);
    }
}

void napuniStabloGrupa(QTreeWidget* stablo, RecordSet grupe) {
    stablo->clear();
    const std::vector<Grupa> g = grupeIz(grupe);
    const Deca deca = poRoditelju(g, true);
    std::vector<const Grupa*> koreni;
    for (const Grupa& x : g)
        if (x.roditelj == 0) koreni.push_back(&x);
    std::stable_sort(koreni.begin(), koreni.end(),
                     [](const Grupa* a, const Grupa* b) { return a->naziv < b->naziv; });
    QSet<int> postavljene;
    // The invisible root lets the top level go through dodajDecu() like the levels below. A group
    // whose parents do not lead up to a root gets no node.
    auto* koren = stablo->invisibleRootItem();
    dodajDecu(koren, koreni, deca, postavljene);
}

}  // namespace zorel::klasifikacija
