// One descriptor per document code: everything the earlier folders need of a document (its stock
// posting, its booking values, its stock-card source with the reconstruction's columns, its
// levelling repair, its lines, its VAT sources, its payment-link target, the register the stock
// card opens on it, its fields declared once with core/Dokument.h), declared once by the folder
// that owns it and registered in one call. Every slot is optional; an empty one leaves the document
// out of that registry.
//
//   dokumenti::registruj({.kod = s("ISPR"),
//                         .knjizenje = Knjizenje::Klasa{...},
//                         .kartica = IzvoriKartice::Izvor{...},
//                         .otvaranje = OtvaranjeDokumenta::Otvarac{...}});
//
// The per-aspect registries (Knjizenje, IzvoriKartice, PopravkeNivelacija, StavkeDokumenta,
// OtvaranjeDokumenta, clsPorez's VAT sources, CiljeviUplata) are fed from the descriptor and stay
// the views their readers use. The booking values are kept here, typed: the ledger engine calls
// them directly, and the catalogue procedure "s_Dokument_<code>_Knjizni_Elementi_Vrednosti_Lista"
// made from them serves the callers that read them by name.
#pragma once
#include "core/Dokument.h"
#include "data/RecordSet.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "stock/kartica/PopravkeNivelacija.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace zorel::dokumenti {

// One booking value row; ids of 0 are Null in the catalogue procedure's set.
struct KnjiznaVrednost {
    QString element;
    double vrednost = 0;
    int plId = 0;
    int flId = 0;
    int ojId = 0;
    int turId = 0;
    int trId = 0;
    int porId = 0;
    int zlgId = 0;
    int tracId = 0;
    int vbpId = 0;
    int robId = 0;
    int konId = 0;
    int konIdUpotreba = 0;
    bool lager = false;
};
using VrednostiDokumenta = std::vector<KnjiznaVrednost>;
// The booking values of one document, read on db (the connection of the posting).
using IzvorKnjiznihVrednosti = std::function<VrednostiDokumenta(const QSqlDatabase& db, int id)>;

struct OpisDokumenta {
    QString kod;                                           // "IR"; a plain name
    std::optional<Knjizenje::Klasa> knjizenje;             // the stock posting
    IzvorKnjiznihVrednosti knjizneVrednosti;               // the ledger's booking values
    std::optional<IzvoriKartice::Izvor> kartica;           // with the reconstruction's columns
    std::optional<PopravkeNivelacija::Popravka> popravka;  // the reconstruction's levellings
    std::optional<StavkeDokumenta::Izvor> stavke;          // the lines for the stock lists
    clsPorez::IzvorSpecifikacije specifikacijaPDV;         // the tax summary of one document
    std::optional<clsPorez::IzvorPDV> pdv;                 // the VAT calculation's source
    std::optional<CiljeviUplata::Cilj> ciljUplate;         // what payment links close
    std::optional<OtvaranjeDokumenta::Otvarac> otvaranje;  // the stock card's "open document"
    std::optional<dokument::Opis> deklaracija;  // its fields, dialog and register (listed)
};

// Registers the descriptor and feeds its slots to their registries; a code registered twice
// throws DvostrukaRegistracija (a Zamene guard replaces), a code that is not a plain name Greska.
void registruj(OpisDokumenta opis);
// Removes the descriptor and its entries; the booking-values procedure then answers empty.
void odjavi(const QString& kod);
// Spaces around the code ignored; nullptr when none.
const OpisDokumenta* nadji(const QString& kod);
// In code order.
QStringList kodovi();

// The name of the booking-values procedure of a code; empty when the code is not a plain name.
QString imeProcedure(const QString& kod);
// The columns of a booking-values set: Element, Vrednost, Pl_Id, Fl_Id, Oj_Id, Tur_Id, Tr_Id,
// Por_Id, Zlg_Id, Trac_Id, Vbp_Id, Rob_Id; with saKontima also Kon_Id, Kon_Id_Upotreba, Lager.
QStringList koloneVrednosti(bool saKontima = false);
RecordSet prazanSkupVrednosti(bool saKontima = false);
void dodajVrednost(RecordSet& rs, const KnjiznaVrednost& v);
// The rows of a set of those columns (missing columns and empty numbers 0), rows added to it
// after it was made included.
VrednostiDokumenta izSkupa(RecordSet rs);

// The document's booking values through its descriptor, on the main connection, run as its
// procedure would run (inside the transaction guard); none when the code has no booking values,
// or when they fail, which is reported as a failed procedure call is.
std::optional<VrednostiDokumenta> citajKnjizneVrednosti(const QString& kod, int id);

// A tax summary made of one document's lines (Por_Id, Por_Opis, Por_Stopa, Osnovica, Iznos per
// rate, by rate): the line table (alias s) with the header's key column, the header table (z)
// with its location column (the location as l, the line's rate as p), and the base and the tax
// of a line as SQL over them.
struct SpecifikacijaStavki {
    const char *stavke, *kljuc, *zaglavlje, *lager, *osnovica, *iznos;
};
clsPorez::IzvorSpecifikacije specifikacijaStavki(const SpecifikacijaStavki& sp);

}  // namespace zorel::dokumenti
