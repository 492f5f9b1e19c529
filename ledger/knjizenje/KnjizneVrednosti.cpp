#include "ledger/knjizenje/KnjizneVrednosti.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Upisnik.h"

#include <algorithm>
#include <cmath>

namespace zorel::KnjizneVrednosti {
namespace {

Upisnik<QString, Izvor, kljuc::Obrezan>& registar() {
    static Upisnik<QString, Izvor, kljuc::Obrezan> r(QStringLiteral("KnjizneVrednosti"));
    return r;
}

QVariant id(int v) { return v > 0 ? QVariant(v) : QVariant(); }

}  // namespace

QString imeProcedure(const QString& kod) {
    const QString k = kod.trimmed();
    if (!Dijalekt::jeIme(k)) return QString();
    return QStringLiteral("s_Dokument_") + k + QStringLiteral("_Knjizni_Elementi_Vrednosti_Lista");
}

void registruj(const QString& kod, Izvor izvor) {
    const QString ime = imeProcedure(kod);
    if (ime.isEmpty())
        throw Greska(QStringLiteral("KnjizneVrednosti"),
                     QStringLiteral("Neispravna oznaka dokumenta: ") + kod);
    registar().registruj(kod, izvor);
    // The name is this registry's: after odjavi it stands in the catalogue answering empty.
    KatalogProcedura::zameni(ime, [izvor](PozivProcedure& p) {
        RecordSet rs = izvor(p.db(), p.pInt(QStringLiteral("@Id")));
        if (!rs.IsOpen()) rs = prazanSkup();
        rs.zavrsiUcitavanje();
        p.vratiSkup(std::move(rs));
    });
}

void odjavi(const QString& kod) {
    const QString k = kod.trimmed();
    if (!registar().sadrzi(k)) return;
    registar().odjavi(k);
    // The catalogue keeps no removal: the name now answers with an empty set.
    KatalogProcedura::zameni(imeProcedure(k), [](PozivProcedure& p) { p.vratiSkup(prazanSkup()); });
}

bool jeRegistrovan(const QString& kod) { return registar().sadrzi(kod); }

QStringList kodovi() {
    QStringList l;
    for (const auto& [kod, izvor] : registar().unosi()) l << kod;
    return l;
}

QStringList kolone(bool saKontima) {
    QStringList k{QStringLiteral("Element"), QStringLiteral("Vrednost"), QStringLiteral("Pl_Id"),
                  QStringLiteral("Fl_Id"),   QStringLiteral("Oj_Id"),    QStringLiteral("Tur_Id"),
                  QStringLiteral("Tr_Id"),   QStringLiteral("Por_Id"),   QStringLiteral("Zlg_Id"),
                  QStringLiteral("Trac_Id"), QStringLiteral("Vbp_Id"),   QStringLiteral("Rob_Id")};
    if (saKontima)
        k << QStringLiteral("Kon_Id") << QStringLiteral("Kon_Id_Upotreba")
          << QStringLiteral("Lager");
    return k;
}

RecordSet prazanSkup(bool saKontima) {
    QVector<PoljeDefinicija> polja;
    for (const QString& k : kolone(saKontima)) {
        if (k == QLatin1String("Element"))
            polja.push_back({k, AdoTip::adVarWChar, 100});
        else if (k == QLatin1String("Vrednost"))
            polja.push_back({k, AdoTip::adDouble, 8});
        else if (k == QLatin1String("Lager"))
            polja.push_back({k, AdoTip::adBoolean, 1});
        else
            polja.push_back({k, AdoTip::adInteger, 4});
    }
    RecordSet rs = RecordSet::napravi(polja);
    rs.zavrsiUcitavanje();
    return rs;
}

void dodaj(RecordSet& rs, const Vrednost& v) {
    QVector<QVariant> red{v.element,   v.vrednost,   id(v.plId),  id(v.flId),
                          id(v.ojId),  id(v.turId),  id(v.trId),  id(v.porId),
                          id(v.zlgId), id(v.tracId), id(v.vbpId), id(v.robId)};
    if (rs.FieldCount() > red.size())
        red << id(v.konId) << id(v.konIdUpotreba) << QVariant(v.lager ? -1 : 0);
    rs.dodajRed(std::move(red));
}

bool imaIznos(const QString& kod, int id) {
    const QString ime = imeProcedure(kod);
    if (ime.isEmpty() || !KatalogProcedura::postoji(ime)) return false;
    RecordSet rs = DBAccess().RunSPReturnRS(
        ime, {parametri::tekst("@DokOznaka", 5, kod.trimmed()), parametri::ceo("@Id", id)});
    if (!rs.IsOpen()) return false;
    const int vr = rs.indeksPolja(QStringLiteral("Vrednost"));
    if (vr < 0) return false;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (std::fabs(ZaokruziNaParno(rs.value(vr).toDouble(), 2)) >= 0.005) return true;
    return false;
}

void dodajRazlikuNajvecem(const std::vector<Vrednost*>& redovi, double razlika) {
    if (redovi.empty() || razlika == 0) return;
    Vrednost* najveci = *std::max_element(
        redovi.begin(), redovi.end(),
        [](Vrednost* a, Vrednost* b) { return std::fabs(a->vrednost) < std::fabs(b->vrednost); });
    najveci->vrednost = ZaokruziNaParno(najveci->vrednost + razlika, 2);
}

}  // namespace zorel::KnjizneVrednosti
