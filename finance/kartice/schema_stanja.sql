-- @verzija 1
-- The partner balances read each partner's latest invoice and its invoices in a period.
CREATE INDEX IX_Zu_Rac_Pl_Datum ON Zu_Rac (Pl_Id, Kom_Id, Zur_Datum);
CREATE INDEX IX_Zu_Rac_Fl_Datum ON Zu_Rac (Fl_Id, Kom_Id, Zur_Datum);
CREATE INDEX IX_Zi_Rac_Pl_Datum ON Zi_Rac (Pl_Id, Kom_Id, Zir_Datum);
CREATE INDEX IX_Zi_Rac_Fl_Datum ON Zi_Rac (Fl_Id, Kom_Id, Zir_Datum);
