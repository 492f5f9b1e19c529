// The booking values per document code, as the ledger reads them. A document declares the
// function that gives one document's booking values in its descriptor (stock/dokumenti/
// OpisDokumenta.h, slot knjizneVrednosti); the posting engine calls it directly, and the
// descriptor makes it the catalogue procedure "s_Dokument_" + code +
// "_Knjizni_Elementi_Vrednosti_Lista" (parameters "@DokOznaka" and "@Id") for the callers that
// read it by name (clsDokument::IzlistajVrednostiKnjiznihElemenata).
//
//   .knjizneVrednosti = [](const QSqlDatabase& db, int id) {
//       KnjizneVrednosti::Vrednosti v;
//       ... KnjizneVrednosti::dodaj(v, {.element = "ROBA", .vrednost = iznos, .plId = pl});
//       return v;
//   },
//
// A document whose values cannot be booked as they stand raises Odbijanje with the words the
// user is told:
//
//       if (std::fabs(razlika) > tolerancija) throw KnjizneVrednosti::Odbijanje(s("..."));
//
// Sign convention: amounts are given as the document books them (a storno or a return gives
// negative amounts); they are never turned by element. The scheme line's sides and its "-"
// decide where an amount goes. A row whose Element is empty matches no scheme line and is posted
// nowhere.
#pragma once
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "stock/dokumenti/OpisDokumenta.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zorel::KnjizneVrednosti {

// The document is not booked, for the reason given: the posting engine tells it (title
// "Knji`enje") once its transaction is over and writes nothing; every other reader of the
// values reports it as a failed procedure call.
class Odbijanje : public Greska {
  public:
    explicit Odbijanje(const QString& razlog) : Greska(QStringLiteral("BUS.Dokument"), razlog) {}
};

// One value row; ids of 0 are stored as Null (empty counts as 0).
using Vrednost = dokumenti::KnjiznaVrednost;
using Vrednosti = dokumenti::VrednostiDokumenta;

// The rows of one document as a set of kolone() (fixture documents of the tests).
using Izvor = std::function<RecordSet(const QSqlDatabase& db, int id)>;

// The name of the code's values procedure: the code without surrounding blanks; empty when
// that is not a plain name.
QString imeProcedure(const QString& kod);

// A fixture document's values from a set: registers a descriptor of the code with only its
// booking values; the code must be a plain name (else Greska), registered once (else
// DvostrukaRegistracija). odjavi removes that descriptor.
void registruj(const QString& kod, Izvor izvor);
void odjavi(const QString& kod);
// The codes whose descriptor has booking values.
bool jeRegistrovan(const QString& kod);
QStringList kodovi();

// The columns of a values set, in this order: Element, Vrednost, Pl_Id, Fl_Id, Oj_Id, Tur_Id,
// Tr_Id, Por_Id, Zlg_Id, Trac_Id, Vbp_Id, Rob_Id; with saKontima also Kon_Id, Kon_Id_Upotreba
// and Lager, which only the simpler posting reads.
QStringList kolone(bool saKontima = false);
// An empty set with those columns.
RecordSet prazanSkup(bool saKontima = false);

// Appends a row to a set made by prazanSkup (the account columns only when it has them), or to
// a document's values.
void dodaj(RecordSet& rs, const Vrednost& v);
void dodaj(Vrednosti& v, const Vrednost& red);
// Whether the document's values, as the posting engine reads them, hold an amount to post (a
// row of at least a cent); false when the code has none or they fail. The engine itself refuses
// a document without one ("Dokument nema iznosa za knji`enje."); a caller may ask ahead.
bool imaIznos(const QString& kod, int id);
bool imaIznos(const Vrednosti& v);
// Balance by construction: the difference that rounding leaves between the total side and the
// rounded rows goes to the largest of `redovi` (by magnitude), kept in cents. Nothing when there
// is no row or no difference.
void dodajRazlikuNajvecem(const std::vector<Vrednost*>& redovi, double razlika);

}  // namespace zorel::KnjizneVrednosti
