// The game layer: its classes live in the subsystem folders beside this file.
