// The registry of the classes that post documents to stock, by exact document code, and the
// common frame in which a stock document posts and unposts.
//
// Each document declares its class in its descriptor (stock/dokumenti/OpisDokumenta.h, slot
// knjizenje), which registers it here; a test's fixture document may register here directly:
//
//   .knjizenje = Knjizenje::Klasa{
//       .Proknjizi = [](int& id) { clsZak z; return z.Proknjizi(id); },
//       .Rasknjizi = [](int& id) { clsZak z; return z.Rasknjizi(id); },
//       .zaglavlje = {.tabela = "Zu_Pri", .kljuc = "Zup_Id",
//                     .proknjizenoRob = "Zup_Proknjizeno_Rob"}},
//
// The journal (clsDnevnik::ProknjiziDokument / RasknjiziDokument) reaches the classes through it;
// a code nobody registered posts nothing.
#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include "core/Pitanja.h"

namespace zorel::Knjizenje {

// Where a document's header lives: the header table, its key and its posted-to-stock flag
// column. Names are fixed in code by the registering folder and checked against the schema
// before use; nothing from data reaches the SQL text.
struct Zaglavlje {
    QString tabela;          // "Zu_Pri"
    QString kljuc;           // "Zup_Id"
    QString proknjizenoRob;  // "Zup_Proknjizeno_Rob"; empty: the class keeps its own flag
    // The journal screen's description: the label and the header's ordinal column
    // ("PRI br. ", "Zup_Red_Br"); empty: the stored Dnev_Opis.
    QString oznakaOpisa;
    QString redBr;
    // A header column naming the document this one was made for ("Zniv_Ident"): such rows
    // are left out of the journal screen, and, with preskocitiURasknjizavanju, passed over by
    // the unposting check.
    QString izvor;
    bool preskocitiURasknjizavanju = false;
    // Rows made for another document stay on the journal screen all the same.
    bool izvorNaListi = false;
};

struct Klasa {
    // Posts the document again (the journal screen); true on success.
    std::function<bool(int& id)> Proknjizi;
    // What the screen asks before Proknjizi, in order; Proknjizi itself asks nothing. Optional.
    std::function<std::vector<Pitanje>(int id)> PitanjaPreKnjizenja;
    // Unposts it; true on success.
    std::function<bool(int& id)> Rasknjizi;
    // Called before Proknjizi when the business kind is "UGOSTITELJ" (retail bills make their
    // short work orders first); its result is not used. Optional.
    std::function<void(int& id)> ProknjiziUgostiteljskiRacun;
    Zaglavlje zaglavlje;
};

// Registers the class of a code, kept exactly as given; a code registered twice throws
// DvostrukaRegistracija.
void registruj(const QString& kod, Klasa klasa);
void odjavi(const QString& kod);
// The class of a code compared exactly (letter case counts); nullptr when none.
const Klasa* nadji(const QString& kod);
// The questions to ask before the code's class posts `id`; none when it has none.
std::vector<Pitanje> PitanjaPreKnjizenja(const QString& kod, int id);
QStringList kodovi();

// Sets or clears a registered document's posted-to-stock flag in its header (cnBaza): the
// table, key and column come from the registry, the id and the value are bound. False when
// the code has no header flag registered, or the header row does not exist; Greska on a
// database error.
bool PostaviProknjizeno(const QString& kod, int id, bool vrednost);
// The flag as stored; false when the code has no header flag or the row is missing.
bool Proknjizeno(const QString& kod, int id);

// The condition on Dnevnik of the firm's (:KomId) unposted rows in the days from :Od up to :Do,
// written so that on PostgreSQL only the (Kom_Id, Dnev_Knj, Dnev_Datum) index serves it.
QString neproknjizeniUDanima(const QSqlDatabase& db);

// Serialises the journal of a firm and year for the rest of the transaction open on db:
// on PostgreSQL a transaction-level advisory lock, so two workstations never draw the same
// journal number nor both pass the "last unposted" check. The first lock of a transaction also
// takes the firm's stock positions (a lock of their own), which postings of every year change.
// SQLite holds one writer at a time and needs nothing. With samoPokusaj the lock is only tried:
// false when another session holds it. Outside a transaction the lock lasts only its own statement.
bool ZakljucajGodinu(const QSqlDatabase& db, int komId, int godina, bool samoPokusaj = false);

// One stock document as the frame sees it.
struct Dokument {
    QString kod;               // the document code ("PRI")
    int id = 0;                // its header id
    int redBr = 0;             // its own ordinal (for the journal's description)
    QDateTime datum;           // its date; invalid or the zero date: today
    bool proknjizeno = false;  // the header's posted-to-stock flag as loaded
    // The journal number a new row takes (a levelling or correction made for a document takes
    // the one before the document's); 0: the next number of the year.
    int dnevRedBr = 0;
    // Made for another document whose posting has made the journal's check (a retail
    // invoice's work order): the frame makes none of its own.
    bool bezProvere = false;
    // Made for another document whose journal row covers it (a transfer of a retail invoice):
    // no check and no journal row of its own, neither in posting nor in unposting.
    bool bezDnevnika = false;
    // The journal row's date when it is not the checked date (an incoming invoice is checked
    // under its posting date and journalled under its own); invalid: `datum`.
    QDateTime datumDnevnika;
    // The refusal the user hears when the journal check refuses; empty: the frame's own.
    QString odbijanje;
    // `stavke` writes the header's posted flag itself (with the rest of the header): the frame
    // writes it no second time.
    bool zastavicaUStavkama = false;
    // The reads `stavke` makes first (the lines, their positions), made once more ahead of it:
    // on PostgreSQL they go to the server with the posting's check under the lock (with the
    // journal row's change of an unposting), and `stavke` takes their results without waiting
    // for them again (Sql::unapred). Reads only.
    std::function<void()> unapred;
};

// The document whose posting or unposting frame is running on cnBaza (the innermost one);
// nullptr outside a frame. The stock positions key what they keep for a reversal by it.
const Dokument* tekuciDokument();

// Whether the document writes its journal row before or after its lines.
enum class RedDnevnika { PreStavki, PosleStavki };

// Posts a document in the common frame, on cnBaza: one transaction guard (joining an open one),
// the journal lock of the year, clsDnevnik::ProveraZaKnjizenje unless bezProvere (refused: the
// error "Knji`enje nije dozvoljeno. Otvorite dnevnik." or the document's `odbijanje`, title
// "Dnevnik knji`enja"), nothing when
// the document is already posted (as loaded; under the journal lock its stored state is read again,
// and a document that another workstation posted meanwhile is refused with "Dokument je ve}
// proknji`en.", title "Dnevnik knjizenja"), then `stavke` (the levelling and every line; false
// rolls everything back), the journal row (ProknjiziUDnevnik with the document's dnevRedBr), the
// header flag when the code has one registered, commit. Any failure rolls back and returns false.
// After the commit `posle` (the stock and card check) runs when given; its result does not undo the
// posting.
bool ProknjiziUOkviru(const Dokument& d, const std::function<bool()>& stavke,
                      RedDnevnika red = RedDnevnika::PosleStavki,
                      const std::function<void()>& posle = {});

// Unposts in the mirrored frame: clsDnevnik::ProveraZaRasknjizavanje (refused: "Rasknji`avanje
// nije dozvoljeno. Otvorite dnevnik.", title "Dnevnik knji`enja"), a transaction, the stored
// state read again under the journal lock (unposted meanwhile: "Dokument je rasknji`en"),
// RasknjiziIzDnevnika (false: nothing reversed, the document stays posted), `stavke` (each line
// reversed, the linked levelling unposted), the header flag cleared, commit.
bool RasknjiziUOkviru(const Dokument& d, const std::function<bool()>& stavke);

}  // namespace zorel::Knjizenje
