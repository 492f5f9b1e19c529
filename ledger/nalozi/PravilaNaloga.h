// What a voucher allows once it is posted, and the questions its deletion asks. A posted
// voucher takes no header change while the sign-in is an ordinary one (blnPrisutan) or full
// locking is on; no line change and no deletion while the sign-in is an ordinary one.
#pragma once
#include <QString>

#include <vector>

namespace zorel::PravilaNaloga {

struct Stanje {
    bool proknjizen = false;
    bool prisutan = false;              // sesija().blnPrisutan
    bool potpunoZakljucavanje = false;  // "POTPUNO ZAKLJUCAVANJE"
};
// The active session's flags over a voucher's posted flag.
Stanje Tekuce(bool proknjizen);

bool IzmenaZaglavlja(const Stanje& s);
// Adding, changing and deleting lines, and deleting the voucher.
bool IzmenaStavki(const Stanje& s);

struct Pitanje {
    int ikona;
    QString naslov;
    QString tekst;
};
// The yes/no questions before a voucher is deleted, in the order they are asked: one made from
// a posting scheme (a positive Dok_Ident) is confirmed first; every voucher asks for the whole
// voucher; an opening-balance voucher (Dok_Id 1) with lines asks for its lines as well.
std::vector<Pitanje> PitanjaBrisanja(int dokIdent, int dokId, bool imaStavki);
// Asks them through the message dialog; true when each was answered yes.
bool PotvrdiBrisanje(int dokIdent, int dokId, bool imaStavki);

}  // namespace zorel::PravilaNaloga
