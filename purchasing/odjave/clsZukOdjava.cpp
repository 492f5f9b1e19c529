#include "purchasing/odjave/clsZukOdjava.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "purchasing/odjave/UpitiOdjave.h"

namespace zorel {
namespace {

using namespace purchasing::odjave;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kTabelaZuo = QStringLiteral("Zuk_Odjava");

void aktivnostZuo(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(kTabelaZuo, vrsta, sesija().lngKorId, id,
                                                   QString());
}

QVariant idIliNullZuo(int id) { return id > 0 ? QVariant(id) : QVariant(); }

// The firm's sign-offs dated in a year: the join and the bindings of the scope.
const char* const kOpsegGodine =
    " FROM Zuk_Odjava z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id WHERE l.Kom_Id = :Kom AND "
    "z.Zuo_Dat_Dok >= :Od AND z.Zuo_Dat_Dok < :Do";

Sql::Vezivanja opsegGodine(int g) {
    return {{s("Kom"), sesija().lngKomId},
            {s("Od"), QDateTime(QDate(g, 1, 1), QTime(0, 0))},
            {s("Do"), QDateTime(QDate(g + 1, 1, 1), QTime(0, 0))}};
}

// The leading digits of a number as a count (0 for none).
qlonglong vodeciBrojZuo(const QString& t) {
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit()) ++n;
    return t.left(n).toLongLong();
}

Sql::Vezivanja poljaZaglavlja(const clsZukOdjava& z) {
    return {{s("Zlg"), z.lngZlgId},
            {s("Pl"), idIliNullZuo(z.lngPlId)},
            {s("Fl"), idIliNullZuo(z.lngFlId)},
            {s("RedBr"), z.lngRedBr},
            {s("BrDok"), z.strBrdok.left(30)},
            {s("Datum"), z.datDatum.isValid() ? QVariant(z.datDatum) : QVariant()},
            {s("Vrednost"), ZaokruziNaParno(z.dblVrednost, 2)},
            {s("Napomena"), z.strNapomena.isEmpty() ? QVariant() : QVariant(z.strNapomena)},
            {s("Rate"), z.blnRate ? -1 : 0}};
}

}  // namespace

bool clsZukOdjava::PostaviInicijalneVrednosti() {
    try {
        const int godina = Sat::danas().year();
        lngRedBr = Sql::skalar(modBaza::cnBaza(),
                               s("SELECT MAX(z.Zuo_Red_Br)") + QLatin1String(kOpsegGodine),
                               opsegGodine(godina))
                       .toInt() +
                   1;
        strBrdok = strPredlozeniBrdok = SledeciBroj(godina);
        lngZlgId = lngPlId = lngFlId = -1;
        datDatum = QDateTime(Sat::danas(), QTime(0, 0));
        dblVrednost = dblRabat = dblProdVrednost = 0;
        strNapomena = s("");
        strLager.clear();
        strPL.clear();
        strFl.clear();
        blnRate = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZukOdjava::PostaviSvojstva(int zuoId) {
    try {
        const RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                       QLatin1String(kZaglavljeOdjave) + s(" WHERE z.Zuo_Id = :Id"),
                                       {{s("Id"), zuoId}});
        if (!rs.IsOpen() || rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        lngZuoID = v("Zuo_Id").toInt();
        lngZlgId = v("Zlg_Id").toInt();
        lngPlId = v("Pl_Id").isNull() ? 0 : v("Pl_Id").toInt();
        lngFlId = v("Fl_Id").isNull() ? 0 : v("Fl_Id").toInt();
        strLager = DajTekstPolja(v("Zlg_Naziv"));
        lngRedBr = v("Zuo_Red_Br").toInt();
        strBrdok = DajTekstPolja(v("Zuo_Br_Dok"));
        strPredlozeniBrdok.clear();  // a stored number is no proposal
        strPL = DajTekstPolja(v("Pl_Naziv"));
        strFl = lngFlId > 0 ? DajTekstPolja(v("Fl_Naziv")) : QString();
        datDatum = v("Zuo_Dat_Dok").isNull() ? QDateTime() : v("Zuo_Dat_Dok").toDateTime();
        dblVrednost = DajBrojPolja(v("Zuo_Nabavna_Vrednost"));
        dblRabat = DajBrojPolja(v("Rabat"));
        dblProdVrednost = DajBrojPolja(v("Zuo_Prodajna_Vrednost"));
        strNapomena = DajTekstPolja(v("Zuo_Napomena"));
        blnRate = modStandardneFunkcije::DajLogickoPolja(v("Zuo_Rate"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsZukOdjava::NapuniListu() {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        rsLista =
            Sql::upit(db,
                      QLatin1String(kZaglavljeOdjave) + s(" WHERE l.Kom_Id = :Kom ORDER BY ") +
                          Dijalekt::godina(Dijalekt::motor(db), s("z.Zuo_Dat_Dok")) +
                          s(", z.Zuo_Red_Br, z.Zuo_Id"),
                      {{s("Kom"), sesija().lngKomId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Odjava"), s("Gre{ka pri osve`avanju."));
    }
}

RecordSet clsZukOdjava::RedListe(int zuoId) {
    try {
        return Sql::upit(modBaza::cnBaza(),
                         QLatin1String(kZaglavljeOdjave) + s(" WHERE z.Zuo_Id = :Id"),
                         {{s("Id"), zuoId}});
    } catch (const std::exception&) {
        return RecordSet();
    }
}

bool clsZukOdjava::ProveriPodatke() const {
    if (lngZlgId > 0) return true;
    Poruke::PrikaziPoruku(4, 4, s("Odjava"), s("Dobavlja~ je obavezan za unos!"));
    return false;
}

QString clsZukOdjava::SledeciBroj(int godina) {
    // The number counts the same firm and year as the ordinal: the leading digits of the
    // numbers ending in today's suffix.
    const QString sufiks = modStandardneFunkcije::SufiksGodine() + s("K");
    qlonglong maks = 0;
    RecordSet rs =
        Sql::upit(modBaza::cnBaza(), s("SELECT z.Zuo_Br_Dok") + QLatin1String(kOpsegGodine),
                  opsegGodine(godina));
    for (; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
        const QString b = DajTekstPolja(rs.value(s("Zuo_Br_Dok"))).trimmed();
        if (b.size() > sufiks.size() && b.endsWith(sufiks, Qt::CaseInsensitive))
            maks = std::max(maks, vodeciBrojZuo(b));
    }
    return QString::number(maks + 1).rightJustified(4, QLatin1Char('0')) + sufiks;
}

RedniBroj::Opseg clsZukOdjava::OpsegRednogBroja(int godina, int zuoId) {
    // The table has no firm column: the firm is its locations'.
    return {.tabela = kTabelaZuo,
            .kolona = s("Zuo_Red_Br"),
            .kolonaDatuma = s("Zuo_Dat_Dok"),
            .godina = godina,
            .kljuc = s("Zuo_Id"),
            .id = zuoId,
            .uslov = s("Zlg_Id IN (SELECT Zlg_Id FROM Zag_Lag WHERE Kom_Id = ") +
                     QString::number(sesija().lngKomId) + s(")")};
}

RedniBroj::Opseg clsZukOdjava::OpsegBroja(int godina, int zuoId) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, zuoId);
    o.kolona = s("Zuo_Br_Dok");
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

int clsZukOdjava::Dodaj() {
    if (!ProveriPodatke()) return 0;
    try {
        Transakcija t;
        // A sign-off without a date is outside the numbering (and the unique indexes).
        if (datDatum.isValid()) {
            const int godina = datDatum.date().year();
            const int redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina), lngRedBr);
            const bool predlog = !strPredlozeniBrdok.isEmpty() && strBrdok == strPredlozeniBrdok;
            const std::optional<QString> broj = RedniBroj::UzmiBroj(
                OpsegBroja(godina), strBrdok, predlog, [godina] { return SledeciBroj(godina); });
            if (!broj) {
                t.Potvrdi();  // nothing written
                modOpsti::PrikaziGresku(s("Odjava"), RedniBroj::PorukaDuplikataBroja());
                return 0;
            }
            lngRedBr = redBr;
            strBrdok = *broj;
            if (predlog) strPredlozeniBrdok = strBrdok;  // a replaced proposal is still one
        }
        const int id =
            Sql::skalar(modBaza::cnBaza(),
                        s("INSERT INTO Zuk_Odjava (Zlg_Id, Pl_Id, Fl_Id, Zuo_Red_Br, Zuo_Br_Dok, "
                          "Zuo_Dat_Dok, Zuo_Vrednost, Zuo_Napomena, Zuo_Rate) VALUES (:Zlg, :Pl, "
                          ":Fl, :RedBr, :BrDok, :Datum, :Vrednost, :Napomena, :Rate) RETURNING "
                          "Zuo_Id"),
                        poljaZaglavlja(*this))
                .toInt();
        if (id <= 0) throw Greska(kTabelaZuo, s("Dodaj"));
        aktivnostZuo(1, id);
        t.Potvrdi();
        lngZuoID = id;
        return id;
    } catch (const std::exception& e) {
        if (!RedniBroj::JeDuplikat(e)) return -1;
        modOpsti::PrikaziGresku(s("Odjava"), RedniBroj::PorukaDuplikata(e));
        return 0;
    }
}

QString clsZukOdjava::proveriIzmenu(int zuoId, bool& pomerenRbr, bool& pomerenBroj) const {
    pomerenRbr = pomerenBroj = false;
    const RecordSet bio = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT Zuo_Red_Br, Zuo_Br_Dok, Zuo_Dat_Dok FROM Zuk_Odjava WHERE Zuo_Id = :Id"),
        {{s("Id"), zuoId}});
    if (bio.Eof() || !datDatum.isValid()) return {};  // no row, or outside the numbering
    const QDateTime datum = modStandardneFunkcije::DajDatumPolja(bio.value(s("Zuo_Dat_Dok")));
    const int godina = datDatum.date().year();
    const bool drugaGodina = !datum.isValid() || datum.date().year() != godina;
    pomerenRbr = drugaGodina || int(DajBrojPolja(bio.value(s("Zuo_Red_Br")))) != lngRedBr;
    pomerenBroj = drugaGodina || DajTekstPolja(bio.value(s("Zuo_Br_Dok"))) != strBrdok;
    if (pomerenRbr && !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(godina, zuoId), lngRedBr, false))
        return RedniBroj::PorukaDuplikata();
    if (pomerenBroj && !RedniBroj::UzmiBroj(OpsegBroja(godina, zuoId), strBrdok, false, {}))
        return RedniBroj::PorukaDuplikataBroja();
    return {};
}

int clsZukOdjava::Izmeni(int zuoId) {
    if (!ProveriPodatke()) return 0;
    try {
        Transakcija t;
        bool pomerenRbr = false, pomerenBroj = false;
        const QString odbijeno = proveriIzmenu(zuoId, pomerenRbr, pomerenBroj);
        if (!odbijeno.isEmpty()) {
            t.Potvrdi();  // nothing written
            modOpsti::PrikaziGresku(s("Odjava"), odbijeno);
            return 0;
        }
        Sql::Vezivanja v = poljaZaglavlja(*this);
        v.push_back({s("Id"), zuoId});
        if (Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Zuk_Odjava SET Zlg_Id = :Zlg, Pl_Id = :Pl, Fl_Id = :Fl, "
                          "Zuo_Red_Br = :RedBr, Zuo_Br_Dok = :BrDok, Zuo_Dat_Dok = :Datum, "
                          "Zuo_Vrednost = :Vrednost, Zuo_Napomena = :Napomena, Zuo_Rate = :Rate "
                          "WHERE Zuo_Id = :Id"),
                        v) != 1)
            throw Greska(kTabelaZuo, s("Izmeni"));
        // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
        RedniBroj::OcistiPonovljene(QStringLiteral("Zuk_Odjava"), QStringLiteral("Zuo_Id"), zuoId,
                                    {{pomerenRbr, QStringLiteral("Zuo_Red_Br_Ponovljen")},
                                     {pomerenBroj, QStringLiteral("Zuo_Br_Dok_Ponovljen")}});
        aktivnostZuo(2, zuoId);
        t.Potvrdi();
        return zuoId;
    } catch (const std::exception& e) {
        if (!RedniBroj::JeDuplikat(e)) return -1;
        modOpsti::PrikaziGresku(s("Odjava"), RedniBroj::PorukaDuplikata(e));
        return 0;
    }
}

bool clsZukOdjava::Brisi(int zuoId) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const Sql::Vezivanja id{{s("Id"), zuoId}};
        Transakcija t;
        Sql::izvrsi(db, s("DELETE FROM Suk_Odjava WHERE Zuo_Id = :Id"), id);
        if (Sql::izvrsi(db, s("DELETE FROM Zuk_Odjava WHERE Zuo_Id = :Id"), id) != 1)
            throw Greska(kTabelaZuo, s("Brisi"));
        aktivnostZuo(3, zuoId);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zorel
