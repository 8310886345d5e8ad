"""Crime scenes; docs/crime_scenes.md describes what an author writes."""
