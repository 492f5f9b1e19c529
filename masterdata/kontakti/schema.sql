-- @verzija 1
-- Bank accounts of legal and natural persons and of employments, and the payee accounts of
-- payroll contributions.
CREATE TABLE Tekuci_Racuni (
    Tr_Id @ID@,
    Bank_Id INTEGER REFERENCES Pravna_Lica,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Rad_Id INTEGER,
    Tr_Broj VARCHAR(30),
    Tr_Knjizica LOGICKI,
    Tr_Za_Platu LOGICKI,
    Tr_PodRacun LOGICKI,
    Tr_Posebna_Isplata LOGICKI,
    Tr_Red_Br INTEGER,
    Tr_Iban VARCHAR(70),
    Tr_Swift VARCHAR(70),
    Tr_Za_Stampu LOGICKI
);
CREATE INDEX Tekuci_Racuni_Pl ON Tekuci_Racuni (Pl_Id);
CREATE INDEX Tekuci_Racuni_Fl ON Tekuci_Racuni (Fl_Id);
CREATE INDEX Tekuci_Racuni_Broj ON Tekuci_Racuni (Tr_Broj);
CREATE TABLE Uplatni_Tekuci_Racuni (
    Utr_Id @ID@,
    Sop_Id INTEGER,
    Vpr_Id INTEGER,
    Tr_Id INTEGER REFERENCES Tekuci_Racuni,
    Utr_Osnivac LOGICKI,
    Utr_Radnik LOGICKI,
    Utr_Trudnica LOGICKI,
    Utr_Bolovanje LOGICKI
);
CREATE INDEX Uplatni_Tekuci_Racuni_Sop ON Uplatni_Tekuci_Racuni (Sop_Id);
-- Phones of legal and natural persons, their types, and the e-mail addresses of legal persons.
-- @tabela Tipovi_Telefona
CREATE TABLE Telefoni (
    Tel_Id @ID@,
    Tt_Id INTEGER REFERENCES Tipovi_Telefona,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Fl_Id_Kontakt_Osoba INTEGER REFERENCES Fizicka_Lica,
    Tel_Broj VARCHAR(50),
    Tel_Napomena VARCHAR(70),
    Tel_Za_Stampu LOGICKI
);
CREATE INDEX Telefoni_Pl ON Telefoni (Pl_Id);
CREATE INDEX Telefoni_Fl ON Telefoni (Fl_Id);
CREATE TABLE E_Posta (
    Ep_Id @ID@,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Ep_Adresa VARCHAR(250),
    Ep_Napomena VARCHAR(250),
    Ep_Za_Stampu LOGICKI
);
CREATE INDEX E_Posta_Pl ON E_Posta (Pl_Id);
-- The phone types that printouts and the registration form rely on by id.
INSERT INTO Tipovi_Telefona (Tt_Id, Tt_NAZIV) VALUES (1, 'Telefon');
INSERT INTO Tipovi_Telefona (Tt_Id, Tt_NAZIV) VALUES (2, 'Fax');
INSERT INTO Tipovi_Telefona (Tt_Id, Tt_NAZIV) VALUES (3, 'Telefon/Fax');
-- @verzija 2
-- The employments find their accounts (the salary account of each) by the employment.
CREATE INDEX Tekuci_Racuni_Rad ON Tekuci_Racuni (Rad_Id);
