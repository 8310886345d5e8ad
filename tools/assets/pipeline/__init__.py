"""The asset build; docs/authoring.md describes what it reads."""
