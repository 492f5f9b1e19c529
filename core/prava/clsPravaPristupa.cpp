/*
 * Reads and writes rights rows and user-to-firm links through stored procedures, and answers
 * whether a user holds one right on a form. Questions about the signed-in user's rights are
 * answered from a single static cache, which is checked against the current sign-in and connection
 * before each read; questions about another user go to the database. The write methods clear that
 * cache after their call, whatever result it gave. Reads leave their rows in rsLista or rsJedno,
 * so a later call replaces what an earlier one left there. ImaPravoPristupaDa chains the steps:
 * form name to class, class to process, process to rights row, row to flag.
 */
#include "core/prava/clsPravaPristupa.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/procesi/clsProcesi.h"
#include "data/Sesija.h"

#include <QPointer>
#include <QSqlDriver>
#include <map>

namespace zorel {
namespace {

const QString kIzvorPravaPristupa = QStringLiteral("BUS.Prava_Pristupa");

using parametri::ceo;
using parametri::logicki;

PoljeDefinicija celo(const char* ime) { return {QLatin1String(ime), AdoTip::adInteger, 4}; }
PoljeDefinicija logicko(const char* ime) { return {QLatin1String(ime), AdoTip::adBoolean, 1}; }

// These names become the flag columns of praznaPrava(), and napuniPrava looks the same names up in
// the procedure's result. A name spelled differently there would leave its flag unset.
const char* const kZastavice[] = {"Pp_Lista",  "Pp_Dodaj", "Pp_Izmeni", "Pp_Brisi",  "Pp_Vidi",
                                  "Pp_Stampa", "Pp_Sort",  "Pp_Sel",    "Pp_Filter", "Pp_Trazi"};

// A rights row without rows: Pp_Id, Proc_Id, Ulo_Id, Oj_Id and the ten flags.
RecordSet praznaPrava() {
    QVector<PoljeDefinicija> polja = {celo("Pp_Id"), celo("Proc_Id"), celo("Ulo_Id"),
                                      celo("Oj_Id")};
    for (const char* z : kZastavice) polja.push_back(logicko(z));
    return RecordSet::napravi(polja);
}
RecordSet praznaListaKomitenata() {
    return RecordSet::napravi({celo("Kom_Id"),
                               {QStringLiteral("Kom_NAZIV"), AdoTip::adVarWChar, 70},
                               logicko("Pripada")});
}

// A set of its own: the rows copied, so the caller's changes never reach the cache.
RecordSet kopija(const RecordSet& izvor) {
    RecordSet r = RecordSet::napravi(izvor.definicije());
    // The walk moves a clone's cursor, so the const source, which is the cached set, is not the
    // object being moved.
    RecordSet c = izvor.Clone();
    r.rezervisi(c.RecordCount());
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
        QVector<QVariant> red(c.FieldCount());
        for (int i = 0; i < red.size(); ++i) red[i] = c.value(i);
        r.dodajRed(std::move(red), true);
    }
    r.zavrsiUcitavanje();
    return r;
}

// A missing or NULL flag counts as not granted. The procedures give -1 for a granted right, and
// toBool() takes any non-zero integer as true.
bool postavljenoPravaPristupa(const QVariant& v) {
    return v.isValid() && !v.isNull() && v.toBool();
}

// The signed-in user's rights and processes. It belongs to one sign-in (user and log row) on
// one connection: the open connection itself counts, so a database opened again on the same
// connection string is read again.
struct Kes {
    int korId = 0;
    int logId = 0;
    QString konekcija;
    // QPointer turns null when the driver is destroyed, so a new driver that happens to get the
    // same address is not taken for the old one.
    QPointer<QSqlDriver> veza;

    bool imaPrava = false;
    std::map<int, QVector<QVariant>> prava;  // Proc_Id -> the row in the columns of praznaPrava()
    bool imaProcese = false;
    RecordSet procesi;
};

Kes& kes() {
    static Kes k;
    return k;
}

Kes& vazeciKes() {
    Kes& k = kes();
    const Sesija& s = sesija();
    QSqlDriver* veza = modBaza::cnBaza().driver();
    // A fresh or cleared cache has a null veza and so always enters here. The log row matters as
    // much as the user: if user 5 signs in again and lngLogId goes from 40 to 41, the rows are
    // dropped although korId still matches.
    if (k.veza.isNull() || k.veza != veza || k.korId != s.lngKorId || k.logId != s.lngLogId ||
        k.konekcija != s.strKonekcija) {
        // The whole struct is replaced before the new key is set, so neither the rights nor the
        // process list of the previous sign-in can survive under the new one.
        k = Kes{};
        k.korId = s.lngKorId;
        k.logId = s.lngLogId;
        k.konekcija = s.strKonekcija;
        k.veza = veza;
    }
    return k;
}

// Reads the user's effective rows once; a failed read is not kept, the next question tries again.
void napuniPrava(Kes& k) {
    if (k.imaPrava) return;
    RecordSet rs;
    try {
        rs = DBAccess().RunSPReturnRS(QStringLiteral("s_Prava_Pristupa_Lista_Po_Korisniku"),
                                      {ceo("@KorId", k.korId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPravaPristupa, QStringLiteral("DajPravaPristupa"));
        return;
    }
    if (!rs.IsOpen()) return;
    const RecordSet obrazac = praznaPrava();
    QVector<int> izvor(obrazac.FieldCount());
    // Columns are matched by name once, before the rows are read, so their order in the result
    // does not matter. A negative index marks a column the result lacks; its value stays an
    // invalid QVariant and later reads as not granted.
    for (int i = 0; i < izvor.size(); ++i) izvor[i] = rs.indeksPolja(obrazac.definicija(i).ime);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QVector<QVariant> red(izvor.size());
        for (int i = 0; i < izvor.size(); ++i)
            if (izvor[i] >= 0) red[i] = rs.value(izvor[i]);
        // The process number is the key, so a second row for the same process would replace the
        // first. The procedure groups by Proc_Id and gives one row per process.
        k.prava[rs.value(QStringLiteral("Proc_Id")).toInt()] = std::move(red);
    }
    // Set only after the last row. If the loop is left by an exception, the flag stays false and
    // the next call reads the rows again over the partial map.
    k.imaPrava = true;
}

// The pointer leads into the static cache and its contents change when the cache is reset, so it
// should be used at once and not stored. It is nullptr when the list could not be read, and
// imaProcese then stays false so that the next call tries again.
const RecordSet* napuniProcese(Kes& k) {
    if (!k.imaProcese) {
        RecordSet rs;
        try {
            rs = DBAccess().RunSPReturnRS(QStringLiteral("s_Procesi_Lista"),
                                          {ceo("@KorId", k.korId)});
        } catch (const std::exception&) {
            modOpsti::ZanemariGresku(QStringLiteral("Procesi"), QStringLiteral("Izlistaj"));
            return nullptr;
        }
        if (!rs.IsOpen()) return nullptr;
        k.procesi = std::move(rs);
        k.imaProcese = true;
    }
    return &k.procesi;
}

}  // namespace

namespace PravaSesije {

RecordSet Prava(int procId) {
    Kes& k = vazeciKes();
    napuniPrava(k);
    RecordSet rs = praznaPrava();
    const auto it = k.prava.find(procId);
    // A process missing from the map gives a set without rows, which callers read as no rights. A
    // failed read ends the same way, so an error denies access instead of granting it.
    if (it != k.prava.end()) rs.dodajRed(it->second, true);
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet Procesi() {
    const RecordSet* lista = napuniProcese(vazeciKes());
    return lista ? kopija(*lista) : clsProcesi::PraznaLista();
}

// Clearing the key along with the data makes the next vazeciKes() see a null connection and fill
// the key in again.
void Ponisti() { kes() = Kes{}; }

}  // namespace PravaSesije

void clsPravaPristupa::Izlistaj(int procId) {
    modOpsti::CitajTiho(kIzvorPravaPristupa, "Izlistaj", rsLista, praznaPrava, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Prava_Pristupa_Lista"),
                                  {ceo("@ProcId", procId)});
    });
}

void clsPravaPristupa::Vidi(int ppId) {
    modOpsti::CitajTiho(kIzvorPravaPristupa, "Vidi", rsJedno, praznaPrava, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Prava_Pristupa_Vidi"), {ceo("@PpId", ppId)});
    });
}

int clsPravaPristupa::Dodaj(int procId, int uloId, int ojId) {
    const int id = modOpsti::Prijavljeno(kIzvorPravaPristupa, "Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Prava_Pristupa_Dodaj"),
            {ceo("@ProcID", procId), ceo("@UloId", uloId), ceo("@OjId", ojId)});
    });
    // Cleared after the write, not before it: a read falling between the two would otherwise put
    // the old rows back into the cache.
    PravaSesije::Ponisti();
    return id;
}

// All ten flags are written together. A caller who wants to change one must fill p from the
// existing row first, because a flag left at its default false is taken away.
bool clsPravaPristupa::Izmeni(int ppId, const PravaProcesa& p) {
    const bool uspeh = modOpsti::Prijavljeno(kIzvorPravaPristupa, "Izmeni", false, [&] {
        return dba_.RunSP(
            QStringLiteral("s_Prava_Pristupa_Izmeni"),
            {ceo("@PpId", ppId), logicki("@Lista", p.lista), logicki("@Dodaj", p.dodaj),
             logicki("@Izmeni", p.izmeni), logicki("@Brisi", p.brisi), logicki("@Vidi", p.vidi),
             logicki("@Stampa", p.stampa), logicki("@Sort", p.sort), logicki("@Sel", p.sel),
             logicki("@Filter", p.filter), logicki("@Trazi", p.trazi)});
    });
    PravaSesije::Ponisti();
    return uspeh;
}

bool clsPravaPristupa::Brisi(int ppId) {
    const bool uspeh = modOpsti::Tiho(kIzvorPravaPristupa, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Prava_Pristupa_Brisi"), {ceo("@PpId", ppId)});
    });
    PravaSesije::Ponisti();
    return uspeh;
}

void clsPravaPristupa::DajPravaPristupa(int procId) {
    modOpsti::CitajTiho(kIzvorPravaPristupa, "DajPravaPristupa", rsJedno, praznaPrava,
                        [&] { return PravaSesije::Prava(procId); });
}

void clsPravaPristupa::DajPravaPristupaPoKorisniku(int procId, int korId) {
    // The korId > 0 test keeps user 0 away from the cache even when lngKorId is 0 as well.
    if (korId > 0 && korId == sesija().lngKorId) {
        DajPravaPristupa(procId);
        return;
    }
    modOpsti::CitajTiho(
        kIzvorPravaPristupa, "DajPravaPristupaPoKorisniku", rsJedno, praznaPrava, [&] {
            const modOpsti::ListaParametara parametri = {ceo("@KorId", korId),
                                                         ceo("@ProcId", procId)};
            // The procedure gives -1 for a user without rows on the process, and the second query
            // is then skipped.
            if (dba_.RunSPReturnInteger(QStringLiteral("s_Prava_Pristupa_Daj_Id"), parametri) <= 0)
                return praznaPrava();
            return dba_.RunSPReturnRS(QStringLiteral("s_Prava_Pristupa_Vidi_Za_Korisnika"),
                                      parametri);
        });
}

int clsPravaPristupa::DodajKomitentaKorisniku(int komId, int korId) {
    const int id = modOpsti::Prijavljeno(kIzvorPravaPristupa, "DodajKomitentaKorisniku", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Prava_Pristupa_Dodaj_Komitenta"),
                                       {ceo("@KomID", komId), ceo("@KorId", korId)});
    });
    PravaSesije::Ponisti();
    return id;
}

bool clsPravaPristupa::BrisiKomitentaKorisniku(int komId, int korId) {
    const bool uspeh = modOpsti::Tiho(kIzvorPravaPristupa, "BrisiKomitentaKorisniku", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Prava_Pristupa_Brisi_Komitenta"),
                          {ceo("@KomID", komId), ceo("@KorId", korId)});
    });
    PravaSesije::Ponisti();
    return uspeh;
}

// Shares rsLista with Izlistaj, so the rights rows of a process listed earlier are gone after this
// call.
void clsPravaPristupa::IzlistajKomitentePoKorisniku(int korId) {
    modOpsti::CitajTiho(kIzvorPravaPristupa, "IzlistajKomitentePoKorisniku", rsLista,
                        praznaListaKomitenata, [&] {
                            return dba_.RunSPReturnRS(
                                QStringLiteral("s_Prava_Pristupa_Lista_Komitenata_Po_Korisniku"),
                                {ceo("@KorId", korId)});
                        });
}

bool clsPravaPristupa::ImaPravoPristupaDa(const QString& forma, const QString& pravo, int korId) {
    static const std::pair<const char*, const char*> kPrava[] = {
        {"Lista", "Pp_Lista"}, {"Dodaj", "Pp_Dodaj"}, {"Izmeni", "Pp_Izmeni"},
        {"Brisi", "Pp_Brisi"}, {"Vidi", "Pp_Vidi"},   {"Stampa", "Pp_Stampa"}};
    QString kolona;
    for (const auto& [ime, k] : kPrava)
        if (pravo == QLatin1String(ime)) kolona = QLatin1String(k);
    // An unknown name is refused before the database is asked. Only six of the ten flags can be
    // asked for here: "Stampa" leads to Pp_Stampa, while "Sort" gives false.
    if (kolona.isEmpty()) return false;
    if (korId == 0) korId = sesija().lngKorId;

    // The form's class, by its exact name.
    RecordSet klase = dba_.RunSPReturnRS(QStringLiteral("s_Klase_Lista"));
    if (!klase.IsOpen()) return false;
    QVariant klsId;
    for (klase.MoveFirst(); !klase.Eof(); klase.MoveNext())
        if (klase.value(QStringLiteral("Kls_Ime")).toString() == forma) {
            klsId = klase.value(QStringLiteral("Kls_Id"));
            break;
        }
    if (!klsId.isValid()) return false;

    // The first of the user's processes that opens the class decides.
    clsProcesi procesi;
    procesi.Izlistaj(korId);
    RecordSet& lista = procesi.rsLista;
    int procId = 0;
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
        const QVariant kls = lista.value(QStringLiteral("Kls_Id"));
        // If processes 7 and 9 both open the class and 7 is listed first, the search stops at 7
        // and the rights on 9 are not looked at.
        if (kls.isValid() && kls.toInt() == klsId.toInt()) {
            procId = lista.value(QStringLiteral("Proc_Id")).toInt();
            break;
        }
    }
    if (procId == 0) return false;

    // Fills rsJedno, so a row the caller had loaded there earlier is replaced.
    DajPravaPristupaPoKorisniku(procId, korId);
    if (rsJedno.RecordCount() == 0) return false;
    rsJedno.MoveFirst();
    return postavljenoPravaPristupa(rsJedno.value(kolona));
}

}  // namespace zorel
