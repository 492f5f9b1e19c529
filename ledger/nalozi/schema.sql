-- @verzija 1
-- Journal vouchers: every ledger amount lives in their lines. A header's lines are always
-- deleted with it, by the procedures that delete headers.
CREATE TABLE Tipovi_Knjiznih_Naloga (
    Tkn_Id @ID@,
    Tkn_NAZIV VARCHAR(150),
    Tkn_Oznaka VARCHAR(10)
);
CREATE TABLE Zag_Kn (
    Zkn_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Dok_Id INTEGER REFERENCES Dokument,
    Zkn_Red_Br INTEGER,
    Zkn_Br_Dok VARCHAR(20),
    Zkn_Dat_Dok DATETIME,
    Zkn_Dat_Knj DATETIME,
    Zkn_Opis VARCHAR(250),
    Dok_Ident INTEGER,
    Tkn_Id INTEGER REFERENCES Tipovi_Knjiznih_Naloga,
    Zkn_Proknjizeno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Kn_Kom_Datum ON Zag_Kn (Kom_Id, Zkn_Dat_Dok);
CREATE INDEX IX_Zag_Kn_Dokument ON Zag_Kn (Dok_Id, Dok_Ident);
CREATE INDEX IX_Zag_Kn_Kom_Red_Br ON Zag_Kn (Kom_Id, Zkn_Red_Br);
CREATE TABLE Stv_Kn (
    Skn_Id @ID@,
    Zkn_Id INTEGER NOT NULL REFERENCES Zag_Kn,
    Skn_Red_Br INTEGER,
    Kon_Id INTEGER REFERENCES Konta,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Skn_Duguje DOUBLE PRECISION DEFAULT 0,
    Skn_Potrazuje DOUBLE PRECISION DEFAULT 0,
    Skn_Napomena VARCHAR(50),
    Skn_Veza VARCHAR(50),
    Skn_Id_Vezan INTEGER,
    Tkn_Id INTEGER REFERENCES Tipovi_Knjiznih_Naloga
);
-- (Zkn_Id, Skn_Red_Br): a voucher's lines in order, and its highest line ordinal from the index.
CREATE INDEX IX_Stv_Kn_Zkn ON Stv_Kn (Zkn_Id, Skn_Red_Br);
CREATE INDEX IX_Stv_Kn_Kon ON Stv_Kn (Kon_Id);
-- Link records of a voucher line.
CREATE TABLE Povezi (
    Pov_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Skn_Id INTEGER NOT NULL REFERENCES Stv_Kn,
    Kon_Id INTEGER REFERENCES Konta,
    Kon_Id_Veza INTEGER REFERENCES Konta,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Pov_Dat_Dok DATETIME,
    Pov_Dat_Knj DATETIME,
    Pov_Duguje DOUBLE PRECISION DEFAULT 0,
    Pov_Potrazuje DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Povezi_Skn ON Povezi (Skn_Id);
CREATE INDEX IX_Povezi_Kom_Pl ON Povezi (Kom_Id, Pl_Id);
-- @verzija 2
-- The document whose posting added the line to a voucher it did not make: its unposting takes
-- back exactly those lines.
ALTER TABLE Stv_Kn ADD COLUMN Skn_Dok_Id INTEGER;
ALTER TABLE Stv_Kn ADD COLUMN Skn_Dok_Ident INTEGER;
CREATE INDEX IX_Stv_Kn_Dokument ON Stv_Kn (Skn_Dok_Id, Skn_Dok_Ident);
-- @verzija 3
-- The next voucher number of a year reads the year's numbers from the index alone.
CREATE INDEX IX_Zag_Kn_Kom_Datum_Red_Br ON Zag_Kn (Kom_Id, Zkn_Dat_Dok, Zkn_Red_Br);
-- @verzija 4
-- A partner's card reads that partner's lines, not the firm's year of lines.
CREATE INDEX IX_Stv_Kn_Pl ON Stv_Kn (Pl_Id);
-- @verzija 5
-- The next voucher number of the current year is the top of the year's numbers in this index,
-- however many vouchers the year already has.
CREATE INDEX IX_Zag_Kn_Godina_Red_Br ON Zag_Kn (Kom_Id, @GODINA(Zkn_Dat_Dok)@, Zkn_Red_Br);
-- @verzija 6
-- A voucher's lines with their account and amounts in the index: a period's sums per account
-- read the index alone, voucher by voucher, however many lines other firms and years hold (the
-- server then finds the firm's vouchers by their index, not by scanning them all).
DROP INDEX IX_Stv_Kn_Zkn;
CREATE INDEX IX_Stv_Kn_Zkn_Iznosi ON Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Skn_Duguje,
    Skn_Potrazuje);
-- @verzija 7
-- The server's estimate of lines per voucher from a sample large enough for vouchers whose lines
-- lie together (the default sample takes them for a third as many vouchers): with it a firm's
-- year is read by the indexes whether or not the newest lines are vacuumed yet.
@POSTGRESQL@ ALTER TABLE Stv_Kn ALTER COLUMN Zkn_Id SET STATISTICS 1000;
