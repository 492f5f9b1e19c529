#include "production/nalozi/BrojeviNaloga.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"

namespace zorel::production::nalozi::BrojeviNaloga {

using namespace modStandardneFunkcije;

RedniBroj::Opseg OpsegRednogBroja(int godina, int znlId) {
    return {.tabela = s("Zag_Nal"),
            .kolona = s("Znl_Red_Br"),
            .kolonaDatuma = s("Znl_Datum"),
            .godina = godina,
            .kljuc = s("Znl_Id"),
            .id = znlId};
}

RedniBroj::Opseg OpsegBroja(int godina, int znlId, bool sveGodine) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, znlId);
    o.kolona = s("Znl_Br_Dok");
    if (sveGodine) o.kolonaDatuma.clear();
    o.uslov = s("Znl_Storno = 0");
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

QString Sledeci(int duzina) {
    const QString sufiks = SufiksGodine();
    const RecordSet rs =
        Sql::upit(modBaza::cnBaza(),
                  s("SELECT Znl_Br_Dok FROM Zag_Nal WHERE Kom_Id = :k AND Znl_Br_Dok LIKE :s"),
                  {{s("k"), sesija().lngKomId}, {s("s"), s("%") + sufiks}});
    qint64 najveci = 0;
    for (RecordSet r = rs; !r.Eof(); r.MoveNext()) {
        const QString broj = DajTekstPolja(r.value(0));
        int i = 0;
        while (i < broj.size() && broj[i].isDigit()) ++i;
        najveci = std::max(najveci, broj.left(i).toLongLong());
    }
    const int cifara = std::max(1, duzina - int(sufiks.size()));
    return QString::number(najveci + 1).rightJustified(cifara, QLatin1Char('0')) + sufiks;
}

Brojevi ZaDodavanje(int godina, int redBr, const QString& brDok, bool predlog, int duzina) {
    Brojevi b;
    b.redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina), redBr);
    const std::optional<QString> broj = RedniBroj::UzmiBroj(
        OpsegBroja(godina, 0, predlog), brDok, predlog, [&] { return Sledeci(duzina); });
    if (broj)
        b.brDok = *broj;
    else
        b.odbijeno = RedniBroj::PorukaDuplikataBroja();
    return b;
}

QString ZaIzmenu(int znlId, int godina, int redBr, const QString& brDok, bool& pomerenRbr,
                 bool& pomerenBroj) {
    pomerenRbr = pomerenBroj = false;
    const RecordSet bio = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT Znl_Red_Br, Znl_Br_Dok, Znl_Datum, Znl_Storno FROM Zag_Nal WHERE Znl_Id = :Id"),
        {{s("Id"), znlId}});
    if (bio.Eof()) return {};  // the write finds no row
    const QDateTime datum = DajDatumPolja(bio.value(s("Znl_Datum")));
    const bool drugaGodina = !datum.isValid() || datum.date().year() != godina;
    pomerenRbr = drugaGodina || int(DajBrojPolja(bio.value(s("Znl_Red_Br")))) != redBr;
    pomerenBroj = !DajLogickoPolja(bio.value(s("Znl_Storno"))) &&
                  (drugaGodina || DajTekstPolja(bio.value(s("Znl_Br_Dok"))) != brDok);
    return RedniBroj::OdbijenaIzmena(OpsegRednogBroja(godina, znlId), pomerenRbr, redBr,
                                     OpsegBroja(godina, znlId), pomerenBroj, brDok);
}

void OcistiOznake(int znlId, bool pomerenRbr, bool pomerenBroj) {
    RedniBroj::OcistiPonovljene(QStringLiteral("Zag_Nal"), QStringLiteral("Znl_Id"), znlId,
                                {{pomerenRbr, QStringLiteral("Znl_Red_Br_Ponovljen")},
                                 {pomerenBroj, QStringLiteral("Znl_Br_Dok_Ponovljen")}});
}

int Dodaj(Nalog& n, const QString& naslov, int godina, int redBr, const QString& brDok, int duzina,
          const std::function<int(int, const QString&)>& upisi) {
    try {
        Transakcija t;
        const bool predlog = !n.strPredlozeniBrDok.isEmpty() && brDok == n.strPredlozeniBrDok;
        const Brojevi b = ZaDodavanje(godina, redBr, brDok, predlog, duzina);
        if (!b.odbijeno.isEmpty()) {
            t.Potvrdi();  // nothing written
            modOpsti::PrikaziGresku(naslov, b.odbijeno);
            return 0;
        }
        const int id = upisi(b.redBr, b.brDok);
        if (id <= 0) return id;
        t.Potvrdi();
        n.lngRedBr = b.redBr;
        n.strBrDok = b.brDok;
        if (predlog) n.strPredlozeniBrDok = n.strBrDok;  // a replaced proposal is still one
        return id;
    } catch (const std::exception& e) {
        if (!RedniBroj::JeDuplikat(e)) throw;
        modOpsti::PrikaziGresku(naslov, RedniBroj::PorukaDuplikata(e));
        return 0;
    }
}

bool Izmeni(Nalog& n, const QString& naslov, int znlId, int godina, int redBr, const QString& brDok,
            const std::function<bool()>& upisi) {
    try {
        Transakcija t;
        bool pomerenRbr = false, pomerenBroj = false;
        const QString odbijeno = ZaIzmenu(znlId, godina, redBr, brDok, pomerenRbr, pomerenBroj);
        if (!odbijeno.isEmpty()) {
            t.Potvrdi();  // nothing written
            n.blnOdbijeno = true;
            modOpsti::PrikaziGresku(naslov, odbijeno);
            return false;
        }
        if (!upisi()) return false;
        OcistiOznake(znlId, pomerenRbr, pomerenBroj);
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (!RedniBroj::JeDuplikat(e)) throw;
        n.blnOdbijeno = true;
        modOpsti::PrikaziGresku(naslov, RedniBroj::PorukaDuplikata(e));
        return false;
    }
}

}  // namespace zorel::production::nalozi::BrojeviNaloga
