-- @verzija 1
-- Kinds of payment order, read only by the program; Vn_Naziv is a second, descriptive name.
CREATE TABLE Vrste_Virmana (
    Vv_Id @ID@,
    Vv_NAZIV VARCHAR(100),
    Vn_Naziv VARCHAR(100)
);
CREATE UNIQUE INDEX UX_Vrste_Virmana_Naziv ON Vrste_Virmana (Vv_NAZIV);
-- Payment-order templates, common to every firm. The group loan and the kind of payment to
-- natural persons belong to later folders, so Gkr_Id and Vifl_Id are not declared keys.
CREATE TABLE Virmani (
    V_Id @ID@,
    Vv_Id INTEGER REFERENCES Vrste_Virmana,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Tr_Id INTEGER REFERENCES Tekuci_Racuni,
    Ops_Id INTEGER REFERENCES Opstine,
    Gkr_Id INTEGER,
    Vifl_Id INTEGER,
    V_Sifra_Placanja VARCHAR(5),
    V_Broj_Modela VARCHAR(5),
    V_Poziv_Na_Broj VARCHAR(50),
    V_Po_Grupama LOGICKI DEFAULT 0 NOT NULL,
    V_Sistemski LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Virmani_Vv ON Virmani (Vv_Id, Vifl_Id);
-- The kinds that payments to natural persons look templates up by.
INSERT INTO Vrste_Virmana (Vv_NAZIV) VALUES ('Porez (VOI)');
INSERT INTO Vrste_Virmana (Vv_NAZIV) VALUES ('Porez (VOI) - Zaposleni');
INSERT INTO Vrste_Virmana (Vv_NAZIV) VALUES ('Porez (VOI) - Nezaposleni');
INSERT INTO Vrste_Virmana (Vv_NAZIV) VALUES ('Doprinos za PIO (VOI)');
INSERT INTO Vrste_Virmana (Vv_NAZIV) VALUES ('Doprinos za PIO (VOI) - Zaposleni');
INSERT INTO Vrste_Virmana (Vv_NAZIV) VALUES ('Doprinos za PIO (VOI) - Nezaposleni');
INSERT INTO Vrste_Virmana (Vv_NAZIV) VALUES ('Doprinos za zdravstvo (VOI)');
INSERT INTO Vrste_Virmana (Vv_NAZIV) VALUES ('Doprinos za zdravstvo (VOI) - Zaposleni');
INSERT INTO Vrste_Virmana (Vv_NAZIV) VALUES ('Doprinos za zdravstvo (VOI) - Nezaposleni');
