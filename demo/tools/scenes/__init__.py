"""The eye-spy scenes: one module per scene with its table, and the shapes
the objects are drawn with."""
