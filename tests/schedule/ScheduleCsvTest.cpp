// CSV import and export of a schedule.
