/*
 * Answers short stock questions for document code: each function loads a list, position or
 * document through its class, reads the RecordSet and reduces it to a flag, an id or a text. The
 * posted flag is set and read through catalogue procedures defined at the end, so
 * registrujProcedure must run before those functions are used. Both procedures accept a table and
 * column only after proveriZastavicu has matched them with a registered document class. Session
 * settings switch some checks off, and the cash register list is a function handed in from
 * outside.
 */
#include "stock/modLager.h"

#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/kartica/ProveraLagera.h"
#include "stock/pozicije/clsSLG.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>

namespace zorel::modLager {
namespace {
using parametri::ceo;
using parametri::logicki;
using parametri::tekstBezSecenja;
using namespace modStandardneFunkcije;

// Built on first use, so the list can be set at any point of the start-up. It begins empty, and
// returning a reference lets postaviListuKasa change it in place.
ListaKasa& listaKasa() {
    static ListaKasa l;
    return l;
}

// "##,##0.00"
QString uFormatu(double v) { return QLocale().toString(v, 'f', 2); }

// The first location's field when the list gives one by the rule; empty otherwise.
QString podrazumevani(const QVector<UslovZLG::Deo>& uslov, bool prvi, const char* polje) {
    clsZLG zlg;
    zlg.NapuniListu({UslovZLG::Obim::AktivnaFirma, uslov});
    // A reference into `zlg`, valid only as long as that object lives.
    RecordSet& rs = zlg.rsLista;
    const int n = rs.RecordCount();
    // Has to come before the rule below, which would otherwise read a field from an empty list
    // when `prvi` is set.
    if (n == 0) return QString();
    const QString tip = sesija().strTipIR;
    // Several locations give a result only through the flag or one of the two layouts. With three
    // locations, no flag and another layout the answer is empty, which leaves the choice to the
    // caller.
    if (n == 1 || prvi || tip == QLatin1String("KOLMAR") || tip == QLatin1String("SEVRA")) {
        rs.MoveFirst();
        return DajTekstPolja(rs.value(QLatin1String(polje)));
    }
    return QString();
}

// Shared by the set and the read command, so both send the names that proveriZastavicu and the
// procedures read.
modOpsti::ListaParametara zaglavlje(const QString& tabela, const QString& kolona,
                                    const QString& kljuc, int id) {
    return {tekstBezSecenja("@Tabela", 128, tabela), tekstBezSecenja("@Kolona", 128, kolona),
            tekstBezSecenja("@Kljuc", 128, kljuc), ceo("@Id", id)};
}

// These names go into SQL text as identifiers, which cannot be bound as values. They should come
// only from proveriZastavicu.
struct Zastavica {
    QString tabela, kljuc, kolona;
};

// The header table, key and flag column as the schema spells them, when the table and key are
// those of a document registered for stock posting and the column is one of its posted flags
// (its declared stock flag, or a "Proknjizeno" column).
Zastavica proveriZastavicu(const QSqlDatabase& db, const PozivProcedure& p) {
    // The caller's table and key serve only for the comparison below; the names used in SQL are
    // taken from the registered class.
    const QString tabela = p.pText(QStringLiteral("@Tabela")).trimmed();
    const QString kljuc = p.pText(QStringLiteral("@Kljuc")).trimmed();
    const QString kolona = p.pText(QStringLiteral("@Kolona")).trimmed();
    for (const QString& kod : Knjizenje::kodovi()) {
        const Knjizenje::Klasa* k = Knjizenje::nadji(kod);
        // Table and key must both match, ignoring case. The first class that matches decides: if
        // the column is then refused, the loop ends and later classes are not tried.
        if (!k || k->zaglavlje.tabela.compare(tabela, Qt::CaseInsensitive) != 0 ||
            k->zaglavlje.kljuc.compare(kljuc, Qt::CaseInsensitive) != 0)
            continue;
        Zastavica z;
        // The table is resolved first because both columns are checked against its resolved name.
        z.tabela = Sql::proveriTabelu(db, k->zaglavlje.tabela);
        z.kljuc = Sql::proveriKolonu(db, z.tabela, k->zaglavlje.kljuc);
        // The column is the one name that still comes from the caller, so it must exist in the
        // table and then pass the flag test below.
        z.kolona = Sql::proveriKolonu(db, z.tabela, kolona);
        // A posted flag: its declared stock flag ("Zps_Knj") or a "Proknjizeno" column.
        if (z.kolona.compare(k->zaglavlje.proknjizenoRob, Qt::CaseInsensitive) != 0 &&
            !z.kolona.contains(QLatin1String("Proknjizeno"), Qt::CaseInsensitive))
            break;
        return z;
    }
    // Reached both when no class matches and when the column is not a posted flag, so the two
    // cases give the same message.
    throw Greska(QStringLiteral("Baza"), QStringLiteral("Nepoznata oznaka knji`enja dokumenta."));
}

void postaviLager(const QString& tabela, const QString& kolona, const QString& kljuc, int id,
                  bool vrednost) {
    modOpsti::ListaParametara l = zaglavlje(tabela, kolona, kljuc, id);
    l << logicki("@Vrednost", vrednost);
    // An error raised by the procedure for an unknown flag is not caught here and reaches the
    // caller of the forced commands.
    PozivProcedure p(modBaza::cnBaza(), l);
    KatalogProcedura::pozovi(QStringLiteral("s_Zaglavlje_Dokumenta_Postavi_Proknjizeno"), p);
}

}  // namespace

bool ProveriRaspolozivost(const RecordSet& rsZaglavlje, const RecordSet& rsRoba,
                          double dblKolicina) {
    // A header with Otp above 0 skips the whole check, with no query and no message.
    if (DajBrojPolja0(rsZaglavlje.value(QStringLiteral("Otp"))) > 0) return true;
    const int zlgId = int(DajBrojPolja0(rsZaglavlje.value(QStringLiteral("Zlg_Id"))));
    // Mag_Id is optional in the header. The index is tested first, and 0 is passed on when the
    // field is missing.
    const int magId = rsZaglavlje.indeksPolja(QStringLiteral("Mag_Id")) < 0
                          ? 0
                          : int(DajBrojPolja0(rsZaglavlje.value(QStringLiteral("Mag_Id"))));
    const int robId = int(DajBrojPolja0(rsRoba.value(QStringLiteral("Rob_Id"))));
    // Article texts may be missing from the record set as well; a missing field counts as empty
    // text.
    const auto tekstRobe = [&](const char* polje) {
        const int i = rsRoba.indeksPolja(QLatin1String(polje));
        return i < 0 ? QString() : DajTekstPolja(rsRoba.value(i));
    };
    const bool usluga = clsTipRobe::JeUsluga(tekstRobe("Tr_Naziv"), tekstRobe("Tr_Oznaka"));
    clsSLG slg;
    // An article without a position in the location has nothing there.
    const double stanje =
        slg.DajSlgID(zlgId, robId) == 0 ? 0.0 : slg.DajStanje(zlgId, magId, robId);
    // A service passes whatever the balance is, and the reservation test below leaves it out.
    if (usluga || stanje >= dblKolicina) {
        if (sesija().blnPredracunskeKolicine && !usluga) {
            const double rezervisano = slg.DajKolicinuPoPredracunima(zlgId, robId);
            // With a balance of 10, 7 reserved and 5 wanted, the outer test passes but 10 - 7 = 3
            // is less than 5. The user then sees two messages, one with the 7 reserved and one
            // with the 3 left.
            if (stanje - rezervisano < dblKolicina) {
                const QString naslov = QStringLiteral("Ra~un");
                modOpsti::PrikaziPoruku(2, 2, naslov,
                                        QStringLiteral("Robe ima, ali je rezervisana(") +
                                            uFormatu(rezervisano) + QLatin1Char(')'));
                modOpsti::PrikaziPoruku(
                    2, 2, naslov,
                    QStringLiteral("Raspolo`iva koli~ina: ") + uFormatu(stanje - rezervisano));
            }
        }
        return true;
    }
    // Shows the balance without padding, so 2.5 stays "2.5", while the reservation messages use
    // the locale and two decimals.
    modOpsti::PrikaziPoruku(4, 4, QStringLiteral("Izlazni ra~un"),
                            QStringLiteral("Na lageru imate ") + QString::number(stanje, 'g', 15) +
                                QLatin1Char(' ') +
                                DajTekstPolja(rsRoba.value(QStringLiteral("Jm_Oznaka"))));
    // A short balance only warns. A caller that must stop the issue cannot rely on this result.
    return true;
}

QString DajPodrazumevaniZlgId(const QVector<UslovZLG::Deo>& uslov, bool blnPrvi) {
    return podrazumevani(uslov, blnPrvi, "Zlg_Id");
}

QString DajPodrazumevaniNazivLagera(const QVector<UslovZLG::Deo>& uslov) {
    // The flag is fixed to false, so with several locations this can be empty although
    // DajPodrazumevaniZlgId with blnPrvi gives an id. The name is converted after it is read.
    return modFont::UnicodeUWin(podrazumevani(uslov, false, "Zlg_Naziv"));
}

QString DajPodrazumevaniZlgIdNaServeruZaPrenos(bool blnPrvi) {
    clsZLG zlg;
    zlg.NapuniListuNaServeruZaPrenos();
    RecordSet& rs = zlg.rsLista;
    const int n = rs.RecordCount();
    // Unlike the local rule, no layout picks the first one here. The test n > 0 keeps blnPrvi from
    // reading an empty list.
    if (n == 1 || (n > 0 && blnPrvi)) {
        rs.MoveFirst();
        return DajTekstPolja(rs.value(QStringLiteral("Zlg_Id")));
    }
    return QString();
}

QString DajNazivLagera(int lngZlgId) {
    clsZLG zlg;
    zlg.PostaviSvojstva(lngZlgId);
    return zlg.strNaziv;
}

// Returns the list function that was set before, so a caller can put it back later.
ListaKasa postaviListuKasa(ListaKasa lista) { return std::exchange(listaKasa(), std::move(lista)); }

int DajPodrazumevaniKasId() {
    // Calling an empty std::function throws, so a program that never sets the list gets 0 here.
    if (!listaKasa()) return 0;
    // The first parentheses fetch the stored function, the second call it. The result is kept so
    // that the size test and the id come from the same list.
    const QList<int> kase = listaKasa()();
    return kase.size() == 1 ? kase.first() : 0;
}

bool ImaMagacine() {
    clsZLG zlg;
    zlg.NapuniListu();
    // Both no location and several locations end here, before a row is read.
    if (zlg.rsLista.RecordCount() != 1) return false;
    zlg.rsLista.MoveFirst();
    return DajLogickoPolja(zlg.rsLista.value(QStringLiteral("Zlg_Magacini")));
}

bool BrDokPoLageru(const QString& strDok) {
    try {
        clsDokument dok;
        const int id = dok.NadjiPoOznaci(strDok);
        // The order counts: Vidi runs only for a valid id, and `rsJedno` is examined only after
        // Vidi has succeeded.
        if (id < 1 || !dok.Vidi(id) || !dok.rsJedno.IsOpen() || dok.rsJedno.RecordCount() == 0)
            return false;
        dok.rsJedno.MoveFirst();
        return DajLogickoPolja(dok.rsJedno.value(QStringLiteral("Kd_Br_Dok_Po_Lageru")));
    } catch (const std::exception&) {
        return false;
    }
}

void NasilnoProknjizi(const QString&, const QString& strTabela, const QString& strKolona,
                      const QString& strKljuc, int lngId) {
    postaviLager(strTabela, strKolona, strKljuc, lngId, true);
}

void NasilnoRasknjizi(const QString&, const QString& strTabela, const QString& strKolona,
                      const QString& strKljuc, int lngId) {
    postaviLager(strTabela, strKolona, strKljuc, lngId, false);
}

bool JeProknjizen(const QString&, const QString& strTabela, const QString& strKolona,
                  const QString& strKljuc, int lngId) {
    const modOpsti::ListaParametara l = zaglavlje(strTabela, strKolona, strKljuc, lngId);
    PozivProcedure p(modBaza::cnBaza(), l);
    KatalogProcedura::pozovi(QStringLiteral("s_Zaglavlje_Dokumenta_Proknjizeno"), p);
    // The result set belongs to `p`, so `p` must stay alive until the flag has been read.
    RecordSet& rs = p.skup();
    if (!rs.IsOpen() || rs.RecordCount() != 1) return false;
    rs.MoveFirst();
    return DajLogickoPolja(rs.value(QStringLiteral("Proknjizen")));
}

bool ProveriLagerIKarticu(const QString&, int) {
    // With the setting off, no database call is made.
    if (!sesija().blnProveravatiLager) return true;
    DBAccess dba;
    const int n =
        dba.RunSPReturnInt(QStringLiteral("s_Testiranje_Kartica_Broj"), {parametri::firma()});
    return std::max(n, 0) == 0;
}

bool ProveraStavki(const QString& strDok, int lngId) {
    try {
        clsDokument dok;
        const int kod = dok.ProveriStavkeDokumenta(strDok, lngId);
        // One number carries all the findings; decoding splits it into flags, so a document can
        // bring up to three messages in a row.
        const zorel::ProveraStavki p = DekodirajProveruStavki(kod);
        const QString naslov = QStringLiteral("Provera stavki!");
        if (p.nultaKolicina)
            modOpsti::PrikaziPoruku(2, 2, naslov, QStringLiteral("Imate stavku sa 0 koli~inom!!!"));
        if (p.nultaNabavnaCena)
            modOpsti::PrikaziPoruku(2, 2, naslov,
                                    QStringLiteral("Imate stavku sa 0 nabavnom cenom!!!"));
        if (p.nultaProdajnaCena)
            modOpsti::PrikaziPoruku(2, 2, naslov,
                                    QStringLiteral("Imate stavku sa 0 prodajnom cenom!!!"));
        // The answer rests on the number itself, not on the flags: any code of 1 or more gives
        // false.
        return kod < 1;
    } catch (const std::exception&) {
        // An error also ends as false but shows no message, so false does not prove that the user
        // saw a warning.
        return false;
    }
}

bool ProveriPristupniKod() {
    const QString kod = modOpsti::CitajIni(sesija().strIniFile, QStringLiteral("Odrzavanje"),
                                           QStringLiteral("PristupniKod"), QStringLiteral("8361"))
                            .trimmed();
    // The form is made by name and used only through its properties, so this module does not need
    // its class. The pointer deletes it on every way out.
    std::unique_ptr<QObject> forma(modMetod::NapraviFormu(QLatin1String(kFormaKoda)));
    if (!forma) return false;
    Modalno::PrikaziModalno(forma.get());
    // Read separately from the text, because a form closed without confirming may still hold typed
    // characters.
    const bool izbor = forma->property("blnIzbor").toBool();
    const QString uneto = forma->property("strKod").toString().trimmed();
    // Clears the form's copy as soon as the text is read, before the comparison; the local copy is
    // enough for that.
    forma->setProperty("strKod", QString());
    // A setting left blank refuses every entry; without that test an empty entry would equal it.
    return izbor && !kod.isEmpty() && uneto == kod;
}

double ZaokruziNaPola(double dblBroj) {
    // floor goes down for negative numbers too: -1.3 gives n = -2 and a rest of 0.7, so the result
    // is -1.5.
    const double n = std::floor(dblBroj);
    // The rest as typed: 2.25 - 2 is 0.25, not 0.2499999.
    const double f = ZaokruziNaParno(dblBroj - n, 9);
    // Both limits belong to the upper step: 2.24 gives 2, 2.25 gives 2.5, 2.74 gives 2.5 and 2.75
    // gives 3.
    if (f < 0.25) return n;
    if (f < 0.75) return n + 0.5;
    return n + 1;
}

// The names registered here are repeated as text in postaviLager, JeProknjizen and
// ProveriLagerIKarticu and must change together with them.
void registrujProcedure() {
    // The posted flag of a registered document header, by its key.
    KatalogProcedura::registruj(
        QStringLiteral("s_Zaglavlje_Dokumenta_Postavi_Proknjizeno"), [](PozivProcedure& p) {
            // Comes before any SQL is built, so an unknown table or column raises Greska and
            // nothing is written.
            const Zastavica z = proveriZastavicu(p.db(), p);
            // The checked names are quoted into the text, while the flag value and the id are
            // bound.
            p.izvrsi(QStringLiteral("UPDATE ") + Dijalekt::navedi(z.tabela) +
                         QStringLiteral(" SET ") + Dijalekt::navedi(z.kolona) +
                         QStringLiteral(" = :v WHERE ") + Dijalekt::navedi(z.kljuc) +
                         QStringLiteral(" = :id"),
                     {{QStringLiteral("v"), p.p(QStringLiteral("@Vrednost")).toBool()},
                      {QStringLiteral("id"), p.pInt(QStringLiteral("@Id"))}});
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Zaglavlje_Dokumenta_Proknjizeno"), [](PozivProcedure& p) {
            const Zastavica z = proveriZastavicu(p.db(), p);
            // The alias gives the flag one fixed name whatever the real column is called;
            // JeProknjizen reads it as "Proknjizen".
            p.vratiSkup(p.upit(QStringLiteral("SELECT ") + Dijalekt::navedi(z.kolona) +
                                   QStringLiteral(" AS Proknjizen FROM ") +
                                   Dijalekt::navedi(z.tabela) + QStringLiteral(" WHERE ") +
                                   Dijalekt::navedi(z.kljuc) + QStringLiteral(" = :id"),
                               {{QStringLiteral("id"), p.pInt(QStringLiteral("@Id"))}}));
        });
    // Stock positions of the firm that disagree with their card (Q_Testiranje_Kartica), from
    // the list the positions' writes keep.
    KatalogProcedura::registruj(QStringLiteral("s_Testiranje_Kartica_Broj"), [](PozivProcedure& p) {
        // The count goes out as the procedure's output, where ProveriLagerIKarticu picks it up as
        // a whole number.
        p.postaviIzlaz(ProveraLagera::brojNeslaganja(p.db(), p.pInt(QStringLiteral("@KomId"))));
    });
}

}  // namespace zorel::modLager
