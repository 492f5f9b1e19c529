// The registry of levelling repairs of the card reconstruction. On a location kept at selling
// prices, a document that made price levellings when it was posted (an outgoing invoice, a
// customer return, an incoming invoice) has them repaired as its movement is replayed; the
// document's descriptor (stock/dokumenti/OpisDokumenta.h, slot popravka) says how a movement's
// line leads to the document and which variant of the repair applies. A code without an entry
// repairs nothing.
//
//   .popravka = PopravkeNivelacija::Popravka{.varijanta = PopravkeNivelacija::Varijanta::Racun,
//                                            .dokument = "SELECT Zir_Id FROM Si_Rac "
//                                                        "WHERE Sir_Id = :Id"},
#pragma once
#include <QString>
#include <QStringList>

namespace zorel::PopravkeNivelacija {

enum class Varijanta {
    Racun,          // on the issue: the first levelling's line rewritten, or one added (99),
                    // or a header made for the invoice; later levellings deleted
    Povratnica,     // on the issue: the first levelling's line takes the return's quantity and
                    // price; later levellings deleted
    UlaznaFaktura,  // on the receipt: the first levelling's line of the article rewritten, the
                    // invoice's lines of the article levelled to their highest selling price
};

struct Popravka {
    Varijanta varijanta = Varijanta::Racun;
    // A fixed SELECT of the document's id (the levellings' basis) of the line bound as :Id.
    QString dokument;
    // Customer returns: a fixed SELECT, non-zero when the return of the line bound as :Id is
    // tied to no invoice; only then does the line take the running selling price.
    QString bezRacuna;
    // Incoming invoices: a fixed UPDATE giving the lines of article :Rob of document :Dok the
    // highest selling price among them.
    QString izjednaciCene;
};

// Registers the code's repair, once; the levellings' basis code is the document code.
void registruj(const QString& kod, Popravka p);
void odjavi(const QString& kod);
// Compared exactly; nullptr when none.
const Popravka* nadji(const QString& kod);
QStringList kodovi();

}  // namespace zorel::PopravkeNivelacija
